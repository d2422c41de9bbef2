#pragma once

namespace railguard {

class IOpposingTrain;

// A part of a train that needs to know which train it fights; none between fights.
class IEnemyTrainObserver {
public:
    virtual ~IEnemyTrainObserver() = default;
    virtual IOpposingTrain* EnemyTrain() const = 0;
    virtual void SetEnemyTrain(IOpposingTrain* train) = 0;
};

}  // namespace railguard
