/*
 * Feeds a train's ability handlers to a picker and steps it once per update, first dropping a pick
 * whose handler is no longer active.
 */
#include "battle/AbilityAutopilot.h"

#include "abilities/AbilityHandler.h"
#include "assembly/Train.h"
#include "battle/TrainAbilities.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<AbilityAutopilot> kRegistration("AbilityAutopilot");
}

AbilityAutopilot& AbilityAutopilot::AddTo(Train& train) {
    AbilityAutopilot& autopilot = train.GetSceneObject().AddComponent<AbilityAutopilot>();
    autopilot.Init(train);
    return autopilot;
}

void AbilityAutopilot::Init(Train& train) {
    train_ = &train;
    picker_.Init(TrainAbilities(train));
}

void AbilityAutopilot::OnUpdate() {
    // This must come before Step, which would otherwise keep trying the switched-off handler and
    // never move on to another. After the clearing, the same update already picks again.
    if (const AbilityHandler* picked = picker_.CurrentAbility(); picked && !picked->IsActiveAndEnabled()) {
        picker_.ClearPick();
    }
    picker_.Step(GetEngine().GetRandom());
}

}  // namespace railguard
