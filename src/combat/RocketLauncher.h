#pragma once

#include <memory>

#include "combat/RocketGun.h"
#include "data/ShootData.h"

namespace railguard {

// The rocket launcher module's gun, also the rocket-barrage pod's: a salvo is a burst of
// rockets after one target, at the speed and turn rate of its shoot data.
class RocketLauncher : public RocketGun {
public:
    void Init(railguard::Team team, railguard::DamageData damageData,
              std::shared_ptr<const RocketLauncherShootData> shootData);

    // None before Init.
    const std::shared_ptr<const RocketLauncherShootData>& ShootData() const { return shootData_; }

protected:
    float GetProjectileVelocity() const override;
    railguard::HomingData GetHomingData() const override;
    platform::Routine ShootRoutine(platform::Ref<ITargetable> target) override;

private:
    std::shared_ptr<const RocketLauncherShootData> shootData_;
};

}  // namespace railguard
