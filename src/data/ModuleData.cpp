#include "data/ModuleData.h"

#include "data/ModuleDataKinds.h"
#include "data/ModuleTemplateData.h"

namespace railguard {

ModuleData::ModuleData(const ModuleTemplateData& templateData, railguard::Team team)
    : key_(templateData.Key()),
      moduleSlotType_(templateData.ModuleSlotType()),
      energyRequirement_(templateData.EnergyRequirement()),
      team_(team) {}

GunModuleData::GunModuleData(const GunModuleTemplate& templateData, railguard::Team team)
    : ModuleData(templateData, team), damageData_(templateData.DamageData()) {}

MissilePODModuleData::MissilePODModuleData(const MissilePODModuleTemplate& templateData, railguard::Team team)
    : GunModuleData(templateData, team),
      healthData_(templateData.HealthData()),
      abilityData_(templateData.MissilePODAbilityData()) {}

RocketBarragePODModuleData::RocketBarragePODModuleData(const RocketBarragePODModuleTemplate& templateData,
                                                       railguard::Team team)
    : ShootingModuleData(templateData, team), abilityData_(templateData.RocketBarragePODAbilityData()) {}

AntiMissileModuleData::AntiMissileModuleData(const AntiMissileModuleTemplate& templateData,
                                             railguard::Team team)
    : ModuleData(templateData, team),
      healthData_(templateData.HealthData()),
      range_(templateData.Range()),
      destroyDuration_(templateData.DestroyDuration()) {}

JammerModuleData::JammerModuleData(const JammerTemplate& templateData, railguard::Team team)
    : ModuleData(templateData, team), healthData_(templateData.HealthData()) {}

}  // namespace railguard
