/*
 * Hides every firing line on creation; Init then picks one flank by team, readies its cannons and
 * shows its lines, and Launch fires that flank.
 */
#include "abilities/CannonBarrageLauncher.h"

#include <utility>

#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<CannonBarrageLauncher> kRegistration("CannonBarrageLauncher");
}

// Must run before Init, or it would hide the lines Init has just shown.
void CannonBarrageLauncher::OnCreate() {
    for (const BarrageSide* side : {&leftSide, &rightSide}) {
        for (const BarrageCannon& cannon : side->Cannons()) {
            cannon.ShowLine(false);
        }
    }
}

void CannonBarrageLauncher::Init(railguard::Team team, DamageData damageData,
                                 std::shared_ptr<const CannonShootData> shootData) {
    team_ = team;
    damage_ = std::move(damageData);
    shootData_ = std::move(shootData);
    // Points into this object's own members, so it lives as long as the launcher. The other
    // flank's cannons are not readied.
    currentLaunchSide_ = team.IsPlayer() ? &leftSide : &rightSide;
    for (const BarrageCannon& cannon : currentLaunchSide_->Cannons()) {
        if (railguard::Cannon* gun = cannon.Cannon()) {
            gun->Init(damage_, shootData_);
        }
        cannon.ShowLine(true);
    }
}

void CannonBarrageLauncher::Launch() {
    if (!currentLaunchSide_) {
        return;
    }
    for (const BarrageCannon& cannon : currentLaunchSide_->Cannons()) {
        if (railguard::Cannon* gun = cannon.Cannon()) {
            gun->ShootAhead();
        }
    }
}

}  // namespace railguard
