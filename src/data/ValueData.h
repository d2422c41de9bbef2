#pragma once

#include <memory>

#include "platform/core/Event.h"

namespace railguard {

// A bounded quantity with a change event: health, energy, battle energy. Never clamped;
// shared by reference between the data and the scene objects that change it, and copied
// out of authored content with Clone.
class ValueData {
public:
    ValueData() = default;
    ValueData(float currentValue, float maxValue) : currentValue_(currentValue), maxValue_(maxValue) {}

    float CurrentValue() const { return currentValue_; }
    // Stores the value as given and raises OnChange with it, on every write.
    void SetCurrentValue(float value);
    float MaxValue() const { return maxValue_; }
    // Below 1 counts as depleted: the value truncated toward zero is 0 or less.
    bool IsDepleted() const;
    bool IsFull() const { return currentValue_ >= maxValue_; }

    // A new record with the same values and the subscribers of this moment; from then on
    // the two have their own subscriber lists.
    std::shared_ptr<ValueData> Clone() const { return std::make_shared<ValueData>(*this); }

    platform::Event<float> OnChange;

    template <class V>
    void VisitFields(V& v) {
        v("currentValue", currentValue_);
        v("maxValue", maxValue_);
    }

private:
    float currentValue_ = 0.0f;
    float maxValue_ = 0.0f;
};

}  // namespace railguard
