/*
 * Picks and holds one target. Init sets the team and range, and LimitTo can add the reach of a
 * turret; CanSetTarget joins these into one test, which DetectTarget and GetTargets apply to the
 * shared target list. SetTarget stores its argument without that test, and a pointer press offers
 * this finder to the current selector.
 */
#include "combat/TargetFinder.h"

#include <glm/geometric.hpp>

#include "combat/Gun.h"
#include "combat/IKillable.h"
#include "combat/ITargetSelector.h"
#include "combat/ITargetable.h"
#include "combat/TargetStatus.h"
#include "combat/Targets.h"
#include "combat/Tower.h"
#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<TargetFinder> kRegistration("TargetFinder");
}

void TargetFinder::Init(railguard::Team team, float range) {
    team_ = team;
    range_ = range;
}

bool TargetFinder::CanSetTarget(const ITargetable* target) const {
    if (!target || !team_.IsEnemy(target->Team())) {
        return false;
    }
    // Only things that can be killed are worth a shot.
    const auto* killable = dynamic_cast<const IKillable*>(target);
    if (!killable || killable->IsDead()) {
        return false;
    }
    // The target point is tested first because the range and reach checks after it dereference the
    // point without a check of their own.
    return TargetStatus::IsTargetPointActive(*target) && WithinRange(*target) && Reachable(*target);
}

void TargetFinder::LimitTo(Tower& tower, Gun& gun) {
    reachOf_ = &tower;
    gun_ = &gun;
}

bool TargetFinder::Reachable(const ITargetable& target) const {
    const Tower* tower = reachOf_.Get();
    const Gun* gun = gun_.Get();
    // With either part missing, whether never set or since destroyed, reach sets no limit.
    if (!tower || !gun) {
        return true;
    }
    const platform::Transform* point = target.TargetPoint();
    // The gun turns the offset from the tower's aim origin to the point into an elevation, and the
    // tower decides whether it can reach the point at that elevation.
    return tower->CanReach(point, {}, gun->AimElevation(point->Position() - tower->AimOrigin().Position()));
}

void TargetFinder::SetTarget(ITargetable* target) {
    target_ = target;
}

// Results keep the order of the target list; they are not sorted by distance.
std::vector<ITargetable*> TargetFinder::GetTargets() const {
    std::vector<ITargetable*> result;
    for (ITargetable* candidate : Targets::CurrentTargets()) {
        if (CanSetTarget(candidate)) {
            result.push_back(candidate);
        }
    }
    return result;
}

// Looks at distance only. Team, life and reach are not tested again, so a held target that has
// died but still exists can count as in range.
bool TargetFinder::InRange() const {
    const ITargetable* target = Target();
    return target && target->TargetPoint() && WithinRange(*target);
}

void TargetFinder::DetectTarget() {
    // A target already held is kept, even when a nearer one appears; a new search needs it gone
    // first.
    if (!Enabled() || HasTarget() || !HasPossibleTargets()) {
        return;
    }
    // The nearest acceptable entry; a strict comparison keeps, of equal distances, the one
    // registered first (what a stable sort by distance would put in front).
    const glm::vec3 from = BasePosition();
    ITargetable* nearest = nullptr;
    float best = 0.0f;
    for (ITargetable* candidate : Targets::CurrentTargets()) {
        if (!CanSetTarget(candidate)) {
            continue;
        }
        const float distance = glm::distance(from, candidate->TargetPoint()->Position());
        // The first acceptable entry is taken whatever its distance, as best has no meaning until
        // then. With distances 12, 8 and 8 the second entry wins: 8 beats 12, but the later 8 does
        // not beat 8.
        if (!nearest || distance < best) {
            nearest = candidate;
            best = distance;
        }
    }
    // Stays null when no entry passed the test.
    target_ = nearest;
}

void TargetFinder::OnPointerDown(const platform::PointerEventData&) {
    if (ITargetSelector* selector = ITargetSelector::Current()) {
        selector->Select(*this);
    }
}

bool TargetFinder::HasPossibleTargets() const {
    return !Targets::CurrentTargets().empty();
}

glm::vec3 TargetFinder::BasePosition() const {
    return basePoint ? basePoint->Position() : GetTransform().Position();
}

void TargetFinder::ShowOutline(bool shown) {
    if (outline) {
        outline->SetEnabled(shown);
    }
}

bool TargetFinder::WithinRange(const ITargetable& target) const {
    // The limit itself is in range: with a range of 30, a target exactly 30 away passes. Callers
    // must make sure the target point exists.
    return glm::distance(BasePosition(), target.TargetPoint()->Position()) <= range_;
}

}  // namespace railguard
