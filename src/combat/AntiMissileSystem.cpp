/*
 * Shoots down missiles by painting them. Shoot accepts only a live missile and starts a routine
 * that draws the beam, counts the shot, waits out the destroy duration and then kills the missile
 * if it still lives. StopShooting can break that routine off while it waits. Both ways out clear
 * the beam and the shooting flag.
 */
#include "combat/AntiMissileSystem.h"

#include <glm/geometric.hpp>

#include "combat/IMissile.h"
#include "combat/WeaponContentCheck.h"
#include "combat/WeaponStats.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/routine/Waits.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<AntiMissileSystem> kRegistration("AntiMissileSystem");
const platform::ComponentCheckRegistration<AntiMissileSystem> kCheck(
    [](const AntiMissileSystem&, const platform::ComponentCheckContext& context) {
        RequireShotSource("/gunBarrel/shotSource", context);
    });
}  // namespace

void AntiMissileSystem::OnCreate() {
    HideLaser();
}

void AntiMissileSystem::Shoot(ITargetable& target) {
    auto* missile = dynamic_cast<IMissile*>(&target);
    if (!missile || missile->IsDead()) {
        return;
    }
    StartRoutine(ShootRoutine(platform::Ref<IMissile>(missile)));
}

platform::Routine AntiMissileSystem::ShootRoutine(platform::Ref<IMissile> missile) {
    SetIsShooting(true);
    if (laser) {
        // The beam keeps the length it had when painting began; the tower tracks the missile.
        const platform::Transform* source = gunBarrel.shotSource.Get();
        const platform::Transform* point = missile->TargetPoint();
        // A source at (0,0,0) and a target point at (3,0,4) give 5, so the beam runs to (0,0,5) in
        // the laser's own space. If either transform is missing the beam has no length.
        const float length = source && point ? glm::distance(source->Position(), point->Position()) : 0.0f;
        laser->positions = {glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, length)};
    }
    gunBarrel.PlayShotEffect();
    // Counted before the wait, so a shot that is broken off still counts as a shot but not as an
    // intercept.
    GetEngine().Global<WeaponStats>().Shot(source_);
    co_await platform::WaitForSeconds(destroyDuration_);
    // Another system may have finished it first (Kill then does nothing), or it is gone.
    if (IMissile* painted = missile.Get(); painted && !painted->IsDead()) {
        painted->Kill();
        GetEngine().Global<WeaponStats>().Intercept(source_);
    }
    HideLaser();
    SetIsShooting(false);
}

void AntiMissileSystem::StopShooting() {
    SetIsShooting(false);
    // Without this the waiting routine would still kill the missile.
    StopAllRoutines();
    HideLaser();
}

void AntiMissileSystem::HideLaser() {
    if (laser) {
        laser->positions.clear();
    }
}

}  // namespace railguard
