#pragma once

#include <string>
#include <vector>

#include "abilities/IEnemyTrainObserver.h"
#include "abilities/IOpposingTrain.h"
#include "combat/ITrainStateMachine.h"
#include "platform/core/Component.h"

namespace testsupport {

// Stands where a gun's state machine and an enemy-train observer sit on a module, and
// records what the train tells it.
class TrainCommandRecorder : public platform::Component,
                             public railguard::ITrainStateMachine,
                             public railguard::IEnemyTrainObserver {
public:
    template <class V>
    void VisitFields(V&) {}

    void Run() override { commands.push_back("Run"); }
    void ToIdleState() override { commands.push_back("Idle"); }
    void ToFightState() override { commands.push_back("Fight"); }
    railguard::IOpposingTrain* EnemyTrain() const override { return enemyTrain; }
    void SetEnemyTrain(railguard::IOpposingTrain* train) override { enemyTrain = train; }

    std::vector<std::string> commands;
    railguard::IOpposingTrain* enemyTrain = nullptr;
};

}  // namespace testsupport
