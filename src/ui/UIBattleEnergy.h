#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "ui/UIBar.h"

namespace railguard {

class ValueData;

// The battle energy bar and its "current/max" label, following the very energy record the
// locomotive's generator changes.
class UIBattleEnergy : public platform::Behaviour {
public:
    platform::Ref<UIBar> bar;
    platform::Ref<platform::Text> labelValue;

    template <class V>
    void VisitFields(V& v) {
        v("bar", bar);
        v("labelValue", labelValue);
    }

    // Shows the energy at once, then follows its changes with the bar's animation.
    void Init(std::shared_ptr<ValueData> energy);
    // Stops following and shows an empty bar of 100.
    void Clear();
    // None when cleared.
    const std::shared_ptr<ValueData>& EnergyData() const { return energyData_; }

    // The current value rounded to a whole number, and the maximum as it is.
    static std::string LabelText(float current, float max);

    void OnDestroy() override;

private:
    void EnergyData_OnChange(float currentValue);
    void Unsubscribe();

    std::shared_ptr<ValueData> energyData_;
    platform::EventToken changeToken_;
};

}  // namespace railguard
