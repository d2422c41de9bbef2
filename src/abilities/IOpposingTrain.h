#pragma once

#include <vector>

#include "abilities/IJammable.h"

namespace railguard {

// The opposing train as abilities see it: the parts they can act on. The scene train
// implements it, so abilities need not know how trains are assembled.
class IOpposingTrain {
public:
    virtual ~IOpposingTrain() = default;
    virtual std::vector<IJammable*> Jammables() const = 0;
};

}  // namespace railguard
