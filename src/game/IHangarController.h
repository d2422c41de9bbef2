#pragma once

#include <memory>

#include "platform/core/Event.h"

namespace railguard {

class TrainConstructor;
class TrainData;

// What the game flow needs of the hangar scene's controller: set it up with the player's train
// and hear when the player leaves for a battle (with the edited train) or the scenarios.
class IHangarController {
public:
    virtual ~IHangarController() = default;
    virtual void Init(const TrainConstructor& trainConstructor, std::shared_ptr<TrainData> trainData) = 0;
    virtual platform::Event<std::shared_ptr<TrainData>>& ToBattleEvent() = 0;
    virtual platform::Event<>& ToScenarioEvent() = 0;
};

}  // namespace railguard
