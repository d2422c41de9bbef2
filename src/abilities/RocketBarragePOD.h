#pragma once

#include <memory>
#include <vector>

#include "combat/ITargetable.h"
#include "combat/RocketLauncher.h"
#include "data/DamageData.h"
#include "data/ShootData.h"
#include "data/Team.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace railguard {

// The rocket-barrage pod: its launchers fire one after another, each at its own target, so
// one use spreads as many salvos over as many targets as it has launchers.
class RocketBarragePOD : public platform::Behaviour {
public:
    // In firing order.
    std::vector<platform::Ref<RocketLauncher>> rocketLauncers;

    template <class V>
    void VisitFields(V& v) {
        v("rocketLauncers", rocketLauncers);
    }

    void Init(railguard::Team team, DamageData damageData,
              std::shared_ptr<const RocketLauncherShootData> shootData);
    // Launcher i fires at target i, `BurstInterval` apart; surplus targets or launchers are
    // left out.
    void Launch(const std::vector<ITargetable*>& targets);

    const DamageData& Damage() const { return damage_; }
    const std::shared_ptr<const RocketLauncherShootData>& ShootData() const { return shootData_; }
    railguard::Team Team() const { return team_; }

private:
    platform::Routine LaunchRoutine(std::vector<platform::Ref<ITargetable>> targets);

    DamageData damage_;
    std::shared_ptr<const RocketLauncherShootData> shootData_;
    railguard::Team team_;
};

}  // namespace railguard
