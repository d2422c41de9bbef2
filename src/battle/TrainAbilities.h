#pragma once

#include <vector>

#include "platform/core/Ref.h"

namespace railguard {

class AbilityHandler;
class Train;

// A train's active abilities: every ability handler under the train's object, in hierarchy
// order, hidden parts included.
std::vector<platform::Ref<AbilityHandler>> TrainAbilities(const Train& train);

}  // namespace railguard
