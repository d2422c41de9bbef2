/*
 * Walks the shared target registry from its end and returns the first living enemy that has an
 * ICarriage beside its transform.
 */
#include "abilities/MissilePODTargetFinder.h"

#include "abilities/TargetChoice.h"
#include "combat/ICarriage.h"
#include "combat/ITargetable.h"
#include "combat/Targets.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Transform.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<MissilePODTargetFinder> kRegistration("MissilePODTargetFinder");
}

ITargetable* MissilePODTargetFinder::GetTarget() const {
    const auto& targets = Targets::CurrentTargets();
    // With carriage A, carriage B and a bomb listed in that order, all living enemies, the bomb is
    // passed over and B is returned.
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        ITargetable* target = *it;
        if (IsLivingEnemyTarget(target, team_) && target->CurrentTransform().GetComponent<ICarriage>()) {
            return target;
        }
    }
    return nullptr;
}

}  // namespace railguard
