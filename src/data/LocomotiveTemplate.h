#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/ValueData.h"
#include "platform/content/AssetRef.h"
#include "platform/content/Prototype.h"

namespace railguard {

// An authored locomotive: its energy budget (which carriages draw from), its battle energy
// pool and how fast that refills.
class LocomotiveTemplate {
public:
    const std::string& Name() const { return name_; }
    const std::string& Description() const { return description_; }
    std::int32_t ID() const { return id_; }
    const std::string& Ico() const { return ico_; }
    const platform::Prototype* Prototype() const { return prototype_.Get(); }
    // Fresh clones on every call.
    std::shared_ptr<ValueData> EnergyData() const { return energyData_.Clone(); }
    std::shared_ptr<ValueData> BattleEnergyData() const { return battleEnergyData_.Clone(); }
    // Battle energy regained per second.
    float RegeneratePerSecond() const { return regeneratePerSecond_; }

    template <class V>
    void VisitFields(V& v) {
        v("name", name_);
        v("description", description_);
        v("id", id_);
        v("ico", ico_);
        v("prototype", prototype_);
        v("energyData", energyData_);
        v("battleEnergyData", battleEnergyData_);
        v("regeneratePerSecond", regeneratePerSecond_);
    }

private:
    std::string name_;
    std::string description_;
    std::int32_t id_ = 0;
    std::string ico_;
    platform::AssetRef<platform::Prototype> prototype_;
    ValueData energyData_;
    ValueData battleEnergyData_;
    float regeneratePerSecond_ = 0.0f;
};

}  // namespace railguard
