#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace railguard {

class AbilityHandler;
class Jammer;
class Train;

// How often each kind of ability of one train went off since the count began, for a battle's
// report: "missilePod", "rocketBarragePod", "cannonBarrage" and "stickyBomb" count the uses
// that fired, "jammer" the fights in which a jammer jammed. Every kind the train carries is
// listed, also at 0. The count outlives the train it watches.
class AbilityUses {
public:
    // Counts the abilities the train carries now.
    explicit AbilityUses(const Train& train);
    ~AbilityUses();
    AbilityUses(const AbilityUses&) = delete;
    AbilityUses& operator=(const AbilityUses&) = delete;

    const std::map<std::string, int>& Counts() const { return *counts_; }

private:
    void Watch(AbilityHandler* handler, const std::string& kind);
    void Watch(Jammer* jammer);

    std::shared_ptr<std::map<std::string, int>> counts_ = std::make_shared<std::map<std::string, int>>();
    std::vector<std::pair<platform::Ref<AbilityHandler>, platform::EventToken>> handlers_;
    std::vector<std::pair<platform::Ref<Jammer>, platform::EventToken>> jammers_;
};

}  // namespace railguard
