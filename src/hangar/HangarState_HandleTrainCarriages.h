#pragma once

#include <string_view>

#include <glm/vec3.hpp>

#include "hangar/HangarState.h"

namespace railguard {

class Carriage;
class Train;

// The hangar's train state: the player walks along the train's positions and, at the
// selected one, installs a candidate carriage, uninstalls the one there or moves it one place.
class HangarState_HandleTrainCarriages : public HangarState {
public:
    explicit HangarState_HandleTrainCarriages(railguard::Hangar& hangar) : HangarState(hangar) {}

    platform::Routine Enter() override;
    platform::Routine Exit() override;

private:
    void TrainCarriageSelector_OnSelectTrainCarriage(Carriage* carriage, glm::vec3 position, int index);
    void CarriageSelector_OnSelectCarriage(Carriage* carriage);
    void CarriageSelector_OnInstallTrainCarriage(Carriage* carriage, int positionIndex);
    void CarriageSelector_OnUninstallTrainCarriage(int positionIndex);
    void CarriageSelector_OnSwapCarriages(int fromPositionIndex, int toPositionIndex);
    void UpdateDescription(const Carriage* carriage);
    static void LogTrain(const Train& train, std::string_view edit);
};

}  // namespace railguard
