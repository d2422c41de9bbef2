/*
 * Wraps an AutoCannon burst in barrel spin: a salvo spins up, waits, fires, stops the barrels and
 * then pauses. StopShooting also halts the barrels.
 */
#include "combat/Minigun.h"

#include "combat/WeaponContentCheck.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/routine/Waits.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<Minigun> kRegistration("Minigun");
const platform::ComponentCheckRegistration<Minigun> kCheck(
    [](const Minigun& gun, const platform::ComponentCheckContext& context) {
        CheckProjectileGun(gun, context);
    });
}  // namespace

void Minigun::StopShooting() {
    AutoCannon::StopShooting();
    // A salvo cut short does not reach its own Spin(false).
    Spin(false);
}

platform::Routine Minigun::ShootRoutine(platform::Ref<ITargetable>) {
    // Without shoot data there is no salvo, and an empty routine is returned.
    return ShootData() ? Salvo(ShootData()) : platform::Routine();
}

platform::Routine Minigun::Salvo(std::shared_ptr<const AutoCannonShootData> shootData) {
    Spin(true);
    if (rotateSFX) {
        rotateSFX->Play();
    }
    // The barrels spin up.
    co_await platform::WaitForSeconds(shootData->ShotDelay());
    co_await Burst(shootData);
    Spin(false);
    // The gun still counts as shooting during this pause, since the flag is cleared only
    // afterwards.
    co_await platform::WaitForSeconds(shootData->ShotInterval());
    SetIsShooting(false);
}

void Minigun::Spin(bool active) {
    for (const auto& pivot : gunBarrelRotatePivots) {
        if (pivot) {
            pivot->isActive = active;
        }
    }
}

}  // namespace railguard
