/*
 * Fires salvos timed by shared shoot data: a delay, a burst, then a recovery wait before the gun
 * is ready again. Init has to supply that data first; without it the speed is zero, the homing
 * data is default-made and a salvo ends without firing.
 */
#include "combat/RocketLauncher.h"

#include "combat/WeaponContentCheck.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/routine/Waits.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<RocketLauncher> kRegistration("RocketLauncher");
const platform::ComponentCheckRegistration<RocketLauncher> kCheck(
    [](const RocketLauncher& gun, const platform::ComponentCheckContext& context) {
        CheckRocketGun(gun, context);
    });
}  // namespace

void RocketLauncher::Init(railguard::Team team, railguard::DamageData damageData,
                          std::shared_ptr<const RocketLauncherShootData> shootData) {
    SetTeam(team);
    SetDamageData(std::move(damageData));
    shootData_ = std::move(shootData);
}

float RocketLauncher::GetProjectileVelocity() const {
    return shootData_ ? shootData_->HomingData().Speed() : 0.0f;
}

railguard::HomingData RocketLauncher::GetHomingData() const {
    return shootData_ ? shootData_->HomingData() : railguard::HomingData();
}

platform::Routine RocketLauncher::ShootRoutine(platform::Ref<ITargetable> target) {
    // Shoot data is shared with the template and outlives the salvo; held here in case Init
    // hands the gun new data mid-salvo.
    const std::shared_ptr<const RocketLauncherShootData> data = shootData_;
    if (!data) {
        SetIsShooting(false);
        co_return;
    }
    co_await platform::WaitForSeconds(data->ShotDelay());
    // With a ShotDelay of 0.5, a BurstCount of 3, a BurstInterval of 0.2 and a ShotInterval of 2,
    // Fire runs at about 0.5, 0.7 and 0.9 seconds, and the gun is ready at about 2.9. No burst
    // wait follows the last shot.
    for (int i = 0; i < data->BurstCount(); ++i) {
        // The target is read anew for each shot, so rockets launched after it is destroyed get
        // none and fly straight.
        gunBarrel.Fire([this, &target](GunBarrelData& barrel) { RocketLaunch(target.Get(), barrel); });
        if (i < data->BurstCount() - 1) {
            co_await platform::WaitForSeconds(data->BurstInterval());
        }
    }
    co_await platform::WaitForSeconds(data->ShotInterval());
    SetIsShooting(false);
}

}  // namespace railguard
