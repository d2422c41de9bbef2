/*
 * Chooses a target from the shared missile list and holds it by reference. DetectTarget fills that
 * reference, and InRange measures the held target afresh on each call. Init has to supply the
 * range first, as it starts at zero.
 */
#include "combat/MissileTargetFinder.h"

#include <limits>

#include <glm/geometric.hpp>

#include "combat/IMissile.h"
#include "combat/Missiles.h"
#include "combat/TargetStatus.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Transform.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<MissileTargetFinder> kRegistration("MissileTargetFinder");
}

void MissileTargetFinder::Init(railguard::Team team, float range) {
    team_ = team;
    range_ = range;
}

ITargetable* MissileTargetFinder::Target() const {
    return target_.Get();
}

bool MissileTargetFinder::InRange() const {
    const IMissile* target = target_.Get();
    if (!target || !target->TargetPoint()) {
        return false;
    }
    return glm::distance(GetTransform().Position(), target->TargetPoint()->Position()) <= range_;
}

void MissileTargetFinder::DetectTarget() {
    // A held target is kept even when a nearer missile appears; a new search needs it gone or
    // forgotten.
    if (HasTarget() || Missiles::CurrentMissiles().empty()) {
        return;
    }
    const glm::vec3 from = GetTransform().Position();
    float best = std::numeric_limits<float>::max();
    for (IMissile* missile : Missiles::CurrentMissiles()) {
        if (!team_.IsEnemy(missile->Team()) || missile->IsDead() ||
            !TargetStatus::IsTargetPointActive(*missile)) {
            continue;
        }
        const float distance = glm::distance(from, missile->TargetPoint()->Position());
        // With range 50 and missiles at 40, 30 and 60, the first is taken, the second replaces it
        // and the third is passed over. On equal distances the earlier entry stays.
        if (distance < best && distance <= range_) {
            target_ = missile;
            best = distance;
        }
    }
}

}  // namespace railguard
