/*
 * Turns a launch request into one homing missile spawned from the prototype, using the side and
 * damage stored by Init, so Init has to come before Launch. The bool result tells the caller
 * whether a missile really left.
 */
#include "abilities/MissilePOD.h"

#include <utility>

#include "combat/HomingMissile.h"
#include "combat/WeaponStats.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<MissilePOD> kRegistration("MissilePOD");
}

void MissilePOD::Init(railguard::Team team, DamageData damageData) {
    team_ = team;
    damage_ = std::move(damageData);
}

bool MissilePOD::Launch(ITargetable& target) {
    const platform::Prototype* prototype = missilePrototype.Get();
    // Checked before anything is created, so a refused launch leaves no missile, no counted shot
    // and no effects.
    if (!prototype || !launchPosition) {
        return false;
    }
    auto& missile = prototype->Instantiate<HomingMissile>(GetEngine());
    missile.GetTransform().SetPosition(launchPosition->Position());
    missile.GetTransform().SetRotation(launchPosition->Rotation());
    missile.SetTeam(team_);
    missile.Launch(damage_, &target);
    // Counted under the damage's source, once per missile.
    GetEngine().Global<WeaponStats>().Shot(damage_.Source());
    for (const auto& effect : launchVFX) {
        if (effect) {
            effect->Play();
        }
    }
    if (launchSFX) {
        launchSFX->Play();
    }
    return true;
}

}  // namespace railguard
