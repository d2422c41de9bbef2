/*
 * Spreads a barrage over time: Init stores the shot data and passes it to each launcher, and
 * Launch starts a routine that pairs launchers with targets by index. The routine runs on after
 * Launch returns, so it owns its own list of targets.
 */
#include "abilities/RocketBarragePOD.h"

#include <utility>

#include "platform/content/ComponentRegistry.h"
#include "platform/routine/Waits.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<RocketBarragePOD> kRegistration("RocketBarragePOD");
}

void RocketBarragePOD::Init(railguard::Team team, DamageData damageData,
                            std::shared_ptr<const RocketLauncherShootData> shootData) {
    team_ = team;
    damage_ = std::move(damageData);
    shootData_ = std::move(shootData);
    for (const auto& launcher : rocketLauncers) {
        if (launcher) {
            launcher->Init(team_, damage_, shootData_);
        }
    }
}

void RocketBarragePOD::Launch(const std::vector<ITargetable*>& targets) {
    // Raw pointers could dangle during the waits between shots; a Ref can be tested when its turn
    // comes.
    std::vector<platform::Ref<ITargetable>> held;
    held.reserve(targets.size());
    for (ITargetable* target : targets) {
        held.emplace_back(target);
    }
    StartRoutine(LaunchRoutine(std::move(held)));
}

platform::Routine RocketBarragePOD::LaunchRoutine(std::vector<platform::Ref<ITargetable>> targets) {
    const float interval = shootData_ ? shootData_->BurstInterval() : 0.0f;
    // With 5 targets, 3 launchers and an interval of 0.5, launchers 0, 1 and 2 fire at about 0,
    // 0.5 and 1 second, and targets 3 and 4 get nothing.
    for (std::size_t i = 0; i < targets.size() && i < rocketLauncers.size(); ++i) {
        // A target destroyed during the barrage reads as gone: its launcher stays silent.
        RocketLauncher* launcher = rocketLauncers[i].Get();
        if (ITargetable* target = targets[i].Get(); launcher && target) {
            launcher->Shoot(*target);
        }
        // Waited even after a silent launcher, so the later ones keep their time slots.
        co_await platform::WaitForSeconds(interval);
    }
}

}  // namespace railguard
