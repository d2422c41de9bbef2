#pragma once

#include <cstdint>
#include <memory>

#include "data/Team.h"
#include "data/ValueData.h"

namespace railguard {

// The runtime locomotive of one train: its free energy (the budget left after the
// carriages' needs), its battle energy pool and refill rate, and its side.
class LocomotiveData {
public:
    LocomotiveData(std::int32_t id, std::shared_ptr<ValueData> energyData, railguard::Team team,
                   std::shared_ptr<ValueData> battleEnergyData, float regeneratePerSecond);

    std::int32_t ID() const { return id_; }
    const std::shared_ptr<ValueData>& EnergyData() const { return energyData_; }
    const std::shared_ptr<ValueData>& BattleEnergyData() const { return battleEnergyData_; }
    float RegeneratePerSecond() const { return regeneratePerSecond_; }
    railguard::Team Team() const { return team_; }
    // Free energy is 0 or more.
    bool IsOnline() const { return energyData_->CurrentValue() >= 0.0f; }

    // Write through CurrentValue (so OnChange is raised each time); never clamped.
    void AddEnergy(std::int32_t amount);
    void RemoveEnergy(std::int32_t amount);

private:
    std::int32_t id_;
    std::shared_ptr<ValueData> energyData_;
    std::shared_ptr<ValueData> battleEnergyData_;
    float regeneratePerSecond_;
    railguard::Team team_;
};

}  // namespace railguard
