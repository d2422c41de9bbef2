#pragma once

#include <cstdint>

#include "data/DamageData.h"
#include "data/Enumerations.h"
#include "data/IPlugable.h"
#include "data/Team.h"

namespace railguard {

class GunModuleTemplate;
class ModuleTemplateData;

// The runtime data of one module: which item it is, the slot size it needs and its side.
class ModuleData : public IPlugable {
public:
    ModuleData(const ModuleTemplateData& templateData, railguard::Team team);

    PlugableKey Key() const override { return key_; }
    railguard::ModuleSlotType ModuleSlotType() const { return moduleSlotType_; }
    // Carried only: no rule of the game counts it.
    std::int32_t EnergyRequirement() const { return energyRequirement_; }
    railguard::Team Team() const { return team_; }

private:
    PlugableKey key_;
    railguard::ModuleSlotType moduleSlotType_;
    std::int32_t energyRequirement_;
    railguard::Team team_;
};

// A module that deals damage: it keeps its own clone of the template's damage record, and
// each shot takes a fresh clone of that.
class GunModuleData : public ModuleData {
public:
    GunModuleData(const GunModuleTemplate& templateData, railguard::Team team);

    railguard::DamageData& DamageData() { return damageData_; }
    const railguard::DamageData& DamageData() const { return damageData_; }

private:
    railguard::DamageData damageData_;
};

}  // namespace railguard
