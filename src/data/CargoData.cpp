/*
 * Builds cargo data from a template: the base constructor reads key, slot type and energy
 * requirement from it, while the team comes from the caller.
 */
#include "data/CargoData.h"

#include "data/CargoTemplateData.h"

namespace railguard {

CargoData::CargoData(const CargoTemplateData& templateData, railguard::Team team)
    : key_(templateData.Key()),
      cargoSlotType_(templateData.CargoSlotType()),
      energyRequirement_(templateData.EnergyRequirement()),
      team_(team) {}

ContainerCargoData::ContainerCargoData(const ContainerCargoTemplate& templateData, railguard::Team team)
    : CargoData(templateData, team) {}

}  // namespace railguard
