/*
 * Collects each registry entry that passes the living-enemy test, with no upper limit. The pod
 * pairs from the front, so registry order decides who is hit when launchers are few.
 */
#include "abilities/RocketBarrageTargetFinder.h"

#include "abilities/TargetChoice.h"
#include "combat/Targets.h"
#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<RocketBarrageTargetFinder> kRegistration("RocketBarrageTargetFinder");
}

std::vector<ITargetable*> RocketBarrageTargetFinder::GetTargets() const {
    std::vector<ITargetable*> found;
    for (ITargetable* target : Targets::CurrentTargets()) {
        if (IsLivingEnemyTarget(target, team_)) {
            found.push_back(target);
        }
    }
    return found;
}

}  // namespace railguard
