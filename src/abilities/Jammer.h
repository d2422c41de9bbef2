#pragma once

#include <optional>
#include <vector>

#include "abilities/IJammable.h"
#include "combat/IEnabled.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "world/Rotate.h"

namespace railguard {

// Jams the abilities it was handed for as long as it is active, its dish spinning meanwhile.
// Switched off (its module died) it releases them and never jams again.
class Jammer : public platform::Behaviour, public IEnabled {
public:
    // The part that spins while jamming.
    platform::Ref<Rotate> rotate;

    // Each time it starts jamming abilities it holds.
    platform::Event<> OnJam;

    template <class V>
    void VisitFields(V& v) {
        v("rotate", rotate);
    }

    bool IsActive() const { return isActive_; }
    // Jams (true) or releases (false) every target, in list order. A switched-off jammer
    // jams nothing.
    void SetIsActive(bool value);
    // Stores the list; nothing is jammed or released.
    void SetTargets(std::vector<IJammable*> targets);
    // Forgets the list without releasing it.
    void ClearTargets();
    bool HasTargets() const { return targets_ && !targets_->empty(); }
    // Releases the targets before switching off.
    void Enable(bool value) override;

private:
    // Held by Ref: a handler destroyed while jammed reads as gone.
    std::optional<std::vector<platform::Ref<IJammable>>> targets_;
    bool isActive_ = false;
};

}  // namespace railguard
