#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "data/CarriageData.h"
#include "data/LocomotiveData.h"
#include "data/Team.h"

namespace railguard {

// The runtime description of one train, independent of any scene: its locomotive and its
// carriages front to back (index 0 is coupled to the locomotive). Shared by reference with
// the hangar and the battle, which change it in place. The list operations never touch the
// locomotive's energy: the scene train keeps that in step. Index errors throw
// std::out_of_range and change nothing.
class TrainData {
public:
    // Subtracts the carriages' required energy from the locomotive's, raising its OnChange once.
    TrainData(railguard::Team team, std::shared_ptr<LocomotiveData> locomotive,
              std::vector<std::shared_ptr<CarriageData>> carriages);

    railguard::Team Team() const { return team_; }
    const std::shared_ptr<LocomotiveData>& Locomotive() const { return locomotive_; }
    const std::vector<std::shared_ptr<CarriageData>>& Carriages() const { return carriages_; }
    std::size_t CarriagesCount() const { return carriages_.size(); }
    bool IsAssembled() const { return !carriages_.empty(); }
    bool IsOnline() const { return locomotive_->IsOnline(); }

    void AddCarriage(std::shared_ptr<CarriageData> carriage);
    // 0 to CarriagesCount().
    void InsertCarriage(std::size_t index, std::shared_ptr<CarriageData> carriage);
    // The first entry that is this very object; nothing happens when it is absent.
    void RemoveCarriage(const CarriageData& carriage);
    void RemoveCarriageAt(std::size_t index);
    void RemoveLastCarriage();
    void RemoveAllCarriages() { carriages_.clear(); }

private:
    railguard::Team team_;
    std::shared_ptr<LocomotiveData> locomotive_;
    std::vector<std::shared_ptr<CarriageData>> carriages_;
};

}  // namespace railguard
