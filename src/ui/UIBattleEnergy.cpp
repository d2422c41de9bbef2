/*
 * Keeps a bar and a label in step with a shared energy record. Init draws the current state
 * without animation and then subscribes; each later change goes through the bar's Change, so it is
 * animated. Clear and OnDestroy both end the subscription.
 */
#include "ui/UIBattleEnergy.h"

#include <cmath>

#include <fmt/format.h>

#include "data/ValueData.h"
#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {

const platform::ComponentRegistration<UIBattleEnergy> kRegistration("UIBattleEnergy");

}  // namespace

void UIBattleEnergy::Init(std::shared_ptr<ValueData> energy) {
    // Has to run while energyData_ still points to the old record, since the token belongs to that
    // record's event.
    Unsubscribe();
    energyData_ = std::move(energy);
    if (!energyData_) {
        // A null record ends the following but leaves the bar and label as they were; Clear is
        // what resets them.
        return;
    }
    if (bar) {
        bar->Set(energyData_->CurrentValue(), energyData_->MaxValue());
    }
    if (labelValue) {
        labelValue->text = LabelText(energyData_->CurrentValue(), energyData_->MaxValue());
    }
    // The record is not an engine object, so the subscription is held by token.
    changeToken_ = energyData_->OnChange.Subscribe([this](float value) { EnergyData_OnChange(value); });
}

void UIBattleEnergy::Clear() {
    Unsubscribe();
    energyData_.reset();
    if (bar) {
        bar->Set(0.0f, 100.0f);
    }
    if (labelValue) {
        labelValue->text = fmt::format("{}/{}", 0, 100);
    }
}

std::string UIBattleEnergy::LabelText(float current, float max) {
    // Halves round away from zero, and a value just below zero shows as 0, not -0.
    const auto whole = static_cast<long long>(std::round(current));
    // Only the current value is rounded: 49.6 of 62.5 reads 50/62.5.
    return fmt::format("{}/{}", whole, max);
}

void UIBattleEnergy::OnDestroy() {
    Unsubscribe();
}

void UIBattleEnergy::EnergyData_OnChange(float currentValue) {
    if (!energyData_) {
        return;
    }
    if (bar) {
        bar->Change(currentValue, energyData_->MaxValue());
    }
    if (labelValue) {
        labelValue->text = LabelText(currentValue, energyData_->MaxValue());
    }
}

void UIBattleEnergy::Unsubscribe() {
    // The record is shared and may outlive this component, while the callback holds a bare this,
    // so the subscription must not be left behind.
    if (energyData_ && changeToken_) {
        energyData_->OnChange.Unsubscribe(changeToken_);
    }
    changeToken_ = {};
}

}  // namespace railguard
