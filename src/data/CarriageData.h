#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/Enumerations.h"
#include "data/IPlugable.h"
#include "data/SlotData.h"
#include "data/Team.h"
#include "data/ValueData.h"

namespace railguard {

// The runtime carriage of one train: its health (the very record the scene carriage
// damages), the energy it draws from the locomotive while in the train, and its slots.
// Index errors throw std::out_of_range and change nothing.
class CarriageData {
public:
    CarriageData(std::int32_t id, std::shared_ptr<ValueData> healthData, railguard::ArmorType armorType,
                 std::shared_ptr<ValueData> energyData, std::int32_t requiredEnergy, railguard::Team team,
                 std::vector<std::unique_ptr<SlotData>> slots);

    std::int32_t ID() const { return id_; }
    const std::shared_ptr<ValueData>& HealthData() const { return healthData_; }
    railguard::ArmorType ArmorType() const { return armorType_; }
    // Carried only: no rule of the game reads it.
    const std::shared_ptr<ValueData>& EnergyData() const { return energyData_; }
    std::int32_t RequiredEnergy() const { return requiredEnergy_; }
    railguard::Team Team() const { return team_; }
    const std::vector<std::unique_ptr<SlotData>>& Slots() const { return slots_; }
    bool IsDead() const { return healthData_->IsDepleted(); }

    void InstallItem(std::size_t index, std::shared_ptr<IPlugable> item);
    // Uninstalls the one slot holding this very item; none or several throws
    // std::invalid_argument and changes nothing.
    void UninstallItem(const IPlugable& item);
    void UninstallItemAt(std::size_t index);
    void UninstallAllItems();

private:
    SlotData& SlotAt(std::size_t index, const char* operation) const;

    std::int32_t id_;
    std::shared_ptr<ValueData> healthData_;
    railguard::ArmorType armorType_;
    std::shared_ptr<ValueData> energyData_;
    std::int32_t requiredEnergy_;
    railguard::Team team_;
    std::vector<std::unique_ptr<SlotData>> slots_;
};

}  // namespace railguard
