/*
 * Stores a new value before raising its event, so subscribers that read it back see the new one.
 */
#include "data/ValueData.h"

#include <cmath>

namespace railguard {

void ValueData::SetCurrentValue(float value) {
    currentValue_ = value;
    OnChange.Raise(value);
}

bool ValueData::IsDepleted() const {
    return std::trunc(currentValue_) <= 0.0f;
}

}  // namespace railguard
