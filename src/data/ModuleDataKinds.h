/*
 * Gives each module kind its own runtime type by joining a base class with the records that kind
 * adds. Some kinds only choose the shoot data type for ShootingModuleData, while others also keep
 * health, an ability or plain numbers read from the template. The constructors written out here
 * are templates themselves, so this header does not need the definitions of the template classes
 * it reads from.
 */
#pragma once

#include <memory>

#include "data/AbilityData.h"
#include "data/ModuleData.h"
#include "data/ShootData.h"
#include "data/ShootingModuleData.h"
#include "data/ValueData.h"

// The runtime data of each module kind, each made from its template (ModuleTemplates.h) for a
// team. Health is the module's own clone of the template's; shoot and ability data are the
// template's shared objects.
namespace railguard {

// The inherited constructors do all the work; the class exists to be a distinct type for this
// kind.
class CannonModuleData final : public ShootingModuleData<CannonShootData> {
public:
    using ShootingModuleData::ShootingModuleData;
};
class AutoCannonModuleData final : public ShootingModuleData<AutoCannonShootData> {
public:
    using ShootingModuleData::ShootingModuleData;
};
class MortarModuleData final : public ShootingModuleData<MortarShootData> {
public:
    using ShootingModuleData::ShootingModuleData;
};
class RocketLauncherModuleData final : public ShootingModuleData<RocketLauncherShootData> {
public:
    using ShootingModuleData::ShootingModuleData;
};
// Uses the same shoot data as the cannon and so has the very same base class. Only the derived
// type tells the two apart.
class RailgunModuleData final : public ShootingModuleData<CannonShootData> {
public:
    using ShootingModuleData::ShootingModuleData;
};

// Builds on GunModuleData directly, so it has a damage record with its source but no shoot data
// from ShootingModuleData. The base constructor takes a GunModuleTemplate, so the type passed in
// must convert to one.
class MissilePODModuleData final : public GunModuleData {
public:
    // `templateData` is a MissilePODModuleTemplate.
    template <class Template>
    MissilePODModuleData(const Template& templateData, railguard::Team team)
        : GunModuleData(templateData, team),
          healthData_(templateData.HealthData()),
          abilityData_(templateData.MissilePODAbilityData()) {}

    const std::shared_ptr<ValueData>& HealthData() const { return healthData_; }
    const std::shared_ptr<const MissilePODAbilityData>& AbilityData() const { return abilityData_; }

private:
    // Whoever copies this pointer works on the same record, so a change to the health is seen by
    // each holder.
    std::shared_ptr<ValueData> healthData_;
    // Points to const because modules made from one template share the object; a change for one
    // would reach them all.
    std::shared_ptr<const MissilePODAbilityData> abilityData_;
};

// Takes its shooting side from the base, like the rocket launcher, and adds only the ability.
class RocketBarragePODModuleData final : public ShootingModuleData<RocketLauncherShootData> {
public:
    // `templateData` is a RocketBarragePODModuleTemplate.
    template <class Template>
    RocketBarragePODModuleData(const Template& templateData, railguard::Team team)
        : ShootingModuleData(templateData, team), abilityData_(templateData.RocketBarragePODAbilityData()) {}

    const std::shared_ptr<const RocketBarragePODAbilityData>& AbilityData() const { return abilityData_; }

private:
    std::shared_ptr<const RocketBarragePODAbilityData> abilityData_;
};

// Derives from ModuleData rather than GunModuleData, so it carries no damage record.
class AntiMissileModuleData final : public ModuleData {
public:
    // `templateData` is an AntiMissileModuleTemplate.
    template <class Template>
    AntiMissileModuleData(const Template& templateData, railguard::Team team)
        : ModuleData(templateData, team),
          healthData_(templateData.HealthData()),
          range_(templateData.Range()),
          destroyDuration_(templateData.DestroyDuration()) {}

    const std::shared_ptr<ValueData>& HealthData() const { return healthData_; }
    float Range() const { return range_; }
    float DestroyDuration() const { return destroyDuration_; }

private:
    std::shared_ptr<ValueData> healthData_;
    // Copied as plain numbers, so the getters do not go back to the template.
    float range_;
    float destroyDuration_;
};

// Keeps nothing of its own beyond health, and like the anti-missile module it has no damage
// record.
class JammerModuleData final : public ModuleData {
public:
    // `templateData` is a JammerTemplate.
    template <class Template>
    JammerModuleData(const Template& templateData, railguard::Team team)
        : ModuleData(templateData, team), healthData_(templateData.HealthData()) {}

    const std::shared_ptr<ValueData>& HealthData() const { return healthData_; }

private:
    std::shared_ptr<ValueData> healthData_;
};

}  // namespace railguard
