/*
 * Tests a target in steps, null and team first, then life and visibility.
 */
#include "abilities/TargetChoice.h"

#include "combat/IKillable.h"
#include "combat/ITargetable.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace railguard {

bool IsLivingEnemyTarget(const ITargetable* target, Team team) {
    if (!target || !team.IsEnemy(target->Team())) {
        return false;
    }
    // A target whose type does not also implement IKillable gives null here and is refused.
    const auto* killable = dynamic_cast<const IKillable*>(target);
    return killable && !killable->IsDead() && target->CurrentTransform().GetSceneObject().ActiveInHierarchy();
}

}  // namespace railguard
