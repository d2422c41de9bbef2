#pragma once

#include <vector>

#include "combat/IEnabled.h"
#include "data/Team.h"
#include "platform/core/Component.h"

namespace railguard {

class ITargetable;

// Lists the rocket-barrage pod's targets: every living enemy carriage, module or stuck bomb
// shown in the scene, in registry order.
class RocketBarrageTargetFinder : public platform::Behaviour, public IEnabled {
public:
    template <class V>
    void VisitFields(V&) {}

    void Init(railguard::Team team) { team_ = team; }
    std::vector<ITargetable*> GetTargets() const;
    // The query answers all the same.
    void Enable(bool value) override { SetEnabled(value); }

    railguard::Team Team() const { return team_; }

private:
    railguard::Team team_;
};

}  // namespace railguard
