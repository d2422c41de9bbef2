/*
 * Keeps the free energy as a balance that may go below zero. With 10 free, RemoveEnergy(15) leaves
 * -5 and IsOnline turns false; AddEnergy(5) brings it back to 0, which counts as online.
 */
#include "data/LocomotiveData.h"

#include <stdexcept>

namespace railguard {

LocomotiveData::LocomotiveData(std::int32_t id, std::shared_ptr<ValueData> energyData, railguard::Team team,
                               std::shared_ptr<ValueData> battleEnergyData, float regeneratePerSecond)
    : id_(id),
      energyData_(std::move(energyData)),
      battleEnergyData_(std::move(battleEnergyData)),
      regeneratePerSecond_(regeneratePerSecond),
      team_(team) {
    // IsOnline, AddEnergy and RemoveEnergy dereference the energy record without a null test, so a
    // null has to be refused here.
    if (!energyData_ || !battleEnergyData_) {
        throw std::invalid_argument("a locomotive needs an energy and a battle energy record");
    }
}

void LocomotiveData::AddEnergy(std::int32_t amount) {
    energyData_->SetCurrentValue(energyData_->CurrentValue() + static_cast<float>(amount));
}

void LocomotiveData::RemoveEnergy(std::int32_t amount) {
    energyData_->SetCurrentValue(energyData_->CurrentValue() - static_cast<float>(amount));
}

}  // namespace railguard
