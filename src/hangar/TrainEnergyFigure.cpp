/*
 * Rewrites the label from the locomotive's energy record every frame, and leaves the old text
 * standing while the label, hangar, train or its data is absent.
 */
#include "hangar/TrainEnergyFigure.h"

#include <cmath>
#include <string>

#include "assembly/Train.h"
#include "data/LocomotiveData.h"
#include "data/TrainData.h"
#include "data/ValueData.h"
#include "hangar/Hangar.h"
#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<TrainEnergyFigure> kRegistration("TrainEnergyFigure");
}

void TrainEnergyFigure::OnUpdate() {
    Refresh();
}

void TrainEnergyFigure::Refresh() {
    platform::Text* text = label.Get();
    const Hangar* owner = hangar.Get();
    const Train* train = owner ? owner->CurrentTrain() : nullptr;
    if (!text || !train || !train->Data()) {
        return;
    }
    const ValueData& energy = *train->Data()->Locomotive()->EnergyData();
    const long budget = std::lround(energy.MaxValue());
    // The record holds what is left, so use is the difference: 12 with 4.5 left is 7.5, shown as
    // "8 / 12".
    const long used = std::lround(energy.MaxValue() - energy.CurrentValue());
    text->text = std::to_string(used) + " / " + std::to_string(budget);
    text->color = train->Data()->IsOnline() ? withinBudgetColor : overBudgetColor;
}

}  // namespace railguard
