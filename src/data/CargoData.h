#pragma once

#include <cstdint>

#include "data/Enumerations.h"
#include "data/IPlugable.h"
#include "data/Team.h"

namespace railguard {

class CargoTemplateData;
class ContainerCargoTemplate;

// The runtime data of one cargo item.
class CargoData : public IPlugable {
public:
    CargoData(const CargoTemplateData& templateData, railguard::Team team);

    PlugableKey Key() const override { return key_; }
    railguard::CargoSlotType CargoSlotType() const { return cargoSlotType_; }
    // Carried only: no rule of the game counts it.
    std::int32_t EnergyRequirement() const { return energyRequirement_; }
    railguard::Team Team() const { return team_; }

private:
    PlugableKey key_;
    railguard::CargoSlotType cargoSlotType_;
    std::int32_t energyRequirement_;
    railguard::Team team_;
};

class ContainerCargoData final : public CargoData {
public:
    ContainerCargoData(const ContainerCargoTemplate& templateData, railguard::Team team);
};

}  // namespace railguard
