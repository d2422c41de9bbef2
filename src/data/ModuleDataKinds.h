#pragma once

#include <memory>

#include "data/AbilityData.h"
#include "data/ModuleData.h"
#include "data/ModuleTemplates.h"
#include "data/ShootData.h"
#include "data/ValueData.h"

// The runtime data of each module kind. Health is the module's own clone of the template's;
// shoot and ability data are the template's shared objects.
namespace railguard {

template <class S, class T>
class ShootingModuleData : public GunModuleData {
public:
    ShootingModuleData(const T& templateData, railguard::Team team)
        : GunModuleData(templateData, team),
          shootData_(templateData.ShootData()),
          healthData_(templateData.HealthData()) {}

    const std::shared_ptr<const S>& ShootData() const { return shootData_; }
    const std::shared_ptr<ValueData>& HealthData() const { return healthData_; }

private:
    std::shared_ptr<const S> shootData_;
    std::shared_ptr<ValueData> healthData_;
};

class CannonModuleData final : public ShootingModuleData<CannonShootData, CannonModuleTemplate> {
public:
    using ShootingModuleData::ShootingModuleData;
};
class AutoCannonModuleData final : public ShootingModuleData<AutoCannonShootData, AutoCannonModuleTemplate> {
public:
    using ShootingModuleData::ShootingModuleData;
};
class MortarModuleData final : public ShootingModuleData<MortarShootData, MortarModuleTemplate> {
public:
    using ShootingModuleData::ShootingModuleData;
};
class RocketLauncherModuleData final
    : public ShootingModuleData<RocketLauncherShootData, RocketLauncherModuleTemplate> {
public:
    using ShootingModuleData::ShootingModuleData;
};
class RailgunModuleData final : public ShootingModuleData<CannonShootData, RailgunModuleTemplate> {
public:
    using ShootingModuleData::ShootingModuleData;
};

class MissilePODModuleData final : public GunModuleData {
public:
    MissilePODModuleData(const MissilePODModuleTemplate& templateData, railguard::Team team);

    const std::shared_ptr<ValueData>& HealthData() const { return healthData_; }
    const std::shared_ptr<const MissilePODAbilityData>& AbilityData() const { return abilityData_; }

private:
    std::shared_ptr<ValueData> healthData_;
    std::shared_ptr<const MissilePODAbilityData> abilityData_;
};

class RocketBarragePODModuleData final
    : public ShootingModuleData<RocketLauncherShootData, RocketBarragePODModuleTemplate> {
public:
    RocketBarragePODModuleData(const RocketBarragePODModuleTemplate& templateData, railguard::Team team);

    const std::shared_ptr<const RocketBarragePODAbilityData>& AbilityData() const { return abilityData_; }

private:
    std::shared_ptr<const RocketBarragePODAbilityData> abilityData_;
};

class AntiMissileModuleData final : public ModuleData {
public:
    AntiMissileModuleData(const AntiMissileModuleTemplate& templateData, railguard::Team team);

    const std::shared_ptr<ValueData>& HealthData() const { return healthData_; }
    float Range() const { return range_; }
    float DestroyDuration() const { return destroyDuration_; }

private:
    std::shared_ptr<ValueData> healthData_;
    float range_;
    float destroyDuration_;
};

class JammerModuleData final : public ModuleData {
public:
    JammerModuleData(const JammerTemplate& templateData, railguard::Team team);

    const std::shared_ptr<ValueData>& HealthData() const { return healthData_; }

private:
    std::shared_ptr<ValueData> healthData_;
};

}  // namespace railguard
