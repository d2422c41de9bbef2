/*
 * Fires salvos: a delay, a burst of rounds, then a pause, after which the gun stops counting as
 * shooting. Init must supply the shoot data first; without it ShootRoutine returns an empty
 * routine, which GunBase treats as no salvo. Each salvo holds its own reference to the data, so a
 * later Init changes only the salvos that follow.
 */
#include "combat/AutoCannon.h"

#include <utility>

#include "combat/WeaponContentCheck.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/routine/Waits.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<AutoCannon> kRegistration("AutoCannon");
const platform::ComponentCheckRegistration<AutoCannon> kCheck(
    [](const AutoCannon& gun, const platform::ComponentCheckContext& context) {
        CheckProjectileGun(gun, context);
    });
}  // namespace

void AutoCannon::Init(railguard::DamageData damageData,
                      std::shared_ptr<const AutoCannonShootData> shootData) {
    SetDamageData(std::move(damageData));
    shootData_ = std::move(shootData);
}

platform::Routine AutoCannon::ShootRoutine(platform::Ref<ITargetable>) {
    return shootData_ ? Salvo(shootData_) : platform::Routine();
}

platform::Routine AutoCannon::Salvo(std::shared_ptr<const AutoCannonShootData> shootData) {
    co_await platform::WaitForSeconds(shootData->ShotDelay());
    co_await Burst(shootData);
    co_await platform::WaitForSeconds(shootData->ShotInterval());
    SetIsShooting(false);
}

platform::Routine AutoCannon::Burst(std::shared_ptr<const AutoCannonShootData> shootData) {
    const int count = shootData->BurstCount();
    for (int i = 0; i < count; ++i) {
        Fire(*shootData);
        // No wait follows the last round: 3 rounds at 0.2 s fire at about 0, 0.2 and 0.4 s.
        if (i < count - 1) {
            co_await platform::WaitForSeconds(shootData->BurstInterval());
        }
    }
}

}  // namespace railguard
