/*
 * Collects a train's ability handlers into a new list of references. The list is a snapshot:
 * handlers added to the train later are not in it.
 */
#include "battle/TrainAbilities.h"

#include "abilities/AbilityHandler.h"
#include "assembly/Train.h"
#include "platform/core/SceneObject.h"

namespace railguard {

std::vector<platform::Ref<AbilityHandler>> TrainAbilities(const Train& train) {
    std::vector<platform::Ref<AbilityHandler>> result;
    for (AbilityHandler* handler : train.GetSceneObject().GetComponentsInChildren<AbilityHandler>(true)) {
        result.emplace_back(handler);
    }
    return result;
}

}  // namespace railguard
