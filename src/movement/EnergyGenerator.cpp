/*
 * Changes the battle energy held in a record shared with whoever passed it to Init. Regeneration,
 * gains and spending all go through SetClamped, while ResetEnergy writes zero directly. Before
 * Init there is no record and these calls do nothing.
 */
#include "movement/EnergyGenerator.h"

#include "data/ValueData.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Time.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<EnergyGenerator> kRegistration("EnergyGenerator");
}

void EnergyGenerator::Init(std::shared_ptr<ValueData> battleEnergy, float regeneratePerSecond) {
    battleEnergy_ = std::move(battleEnergy);
    regeneratePerSecond_ = regeneratePerSecond;
}

void EnergyGenerator::ResetEnergy() {
    if (battleEnergy_) {
        battleEnergy_->SetCurrentValue(0.0f);
    }
}

void EnergyGenerator::AddEnergy(float amount) {
    if (battleEnergy_) {
        SetClamped(battleEnergy_->CurrentValue() + amount);
    }
}

void EnergyGenerator::RemoveEnergy(float amount) {
    if (battleEnergy_) {
        SetClamped(battleEnergy_->CurrentValue() - amount);
    }
}

void EnergyGenerator::SetClamped(float value) {
    const float max = battleEnergy_->MaxValue();
    // With a maximum of 10, removing 3 from 2 leaves 0 and adding 4 to 8 leaves 10.
    if (value < 0.0f) {
        value = 0.0f;
    } else if (value > max) {
        value = max;
    }
    battleEnergy_->SetCurrentValue(value);
}

void EnergyGenerator::OnUpdate() {
    // A full record is not written, which spares its subscribers a change event every frame.
    if (isRegenerating_ && battleEnergy_ && battleEnergy_->CurrentValue() < battleEnergy_->MaxValue()) {
        AddEnergy(regeneratePerSecond_ * platform::Time::DeltaTime());
    }
}

}  // namespace railguard
