/*
 * Copies a module's basic values out of its template and marks a gun's damage with where it comes
 * from.
 */
#include "data/ModuleData.h"

#include "data/ModuleTemplateData.h"

namespace railguard {

ModuleData::ModuleData(const ModuleTemplateData& templateData, railguard::Team team)
    : key_(templateData.Key()),
      moduleSlotType_(templateData.ModuleSlotType()),
      energyRequirement_(templateData.EnergyRequirement()),
      team_(team) {}

GunModuleData::GunModuleData(const GunModuleTemplate& templateData, railguard::Team team)
    : ModuleData(templateData, team), damageData_(templateData.DamageData()) {
    // Set once on the module's own record, so clones taken for shots carry it; carriageID stays 0.
    damageData_.SetSource({team, Key().ID()});
}

}  // namespace railguard
