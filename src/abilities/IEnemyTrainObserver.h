#pragma once

namespace railguard {

class Train;

// A part of a train that needs to know which train it fights; none between fights.
class IEnemyTrainObserver {
public:
    virtual ~IEnemyTrainObserver() = default;
    virtual Train* EnemyTrain() const = 0;
    virtual void SetEnemyTrain(Train* train) = 0;
};

}  // namespace railguard
