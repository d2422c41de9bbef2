/*
 * Alternates between picking a random ability and trying it until it fires, so a pick and its
 * first try fall in different steps.
 */
#include "battle/AbilityPicker.h"

#include <utility>

#include "abilities/AbilityHandler.h"
#include "platform/core/Random.h"

namespace railguard {

void AbilityPicker::Init(std::vector<platform::Ref<AbilityHandler>> abilities) {
    abilities_ = std::move(abilities);
    currentAbility_ = nullptr;
    hasPick_ = false;
}

void AbilityPicker::ClearPick() {
    currentAbility_ = nullptr;
    hasPick_ = false;
}

void AbilityPicker::Step(platform::Random& random) {
    // The flag is kept apart from the Ref, which also reads as null when a picked handler is
    // destroyed. With no abilities nothing is picked, and the step does nothing.
    if (!hasPick_) {
        if (!abilities_.empty()) {
            // The upper bound is exclusive: with 3 abilities the index is 0, 1 or 2.
            const int index = random.Range(0, static_cast<int>(abilities_.size()));
            currentAbility_ = abilities_[static_cast<std::size_t>(index)];
            hasPick_ = true;
        }
        return;
    }
    AbilityHandler* ability = currentAbility_.Get();
    // A handler destroyed with its module can never fire; the next step picks again.
    if (!ability || ability->ActivateAbility()) {
        ClearPick();
    }
}

}  // namespace railguard
