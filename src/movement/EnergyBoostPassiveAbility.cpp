/*
 * Adds frame time to a clock and, when it fills, plays the effects and hands the lump to the
 * generator, which caps it at the maximum.
 */
#include "movement/EnergyBoostPassiveAbility.h"

#include "movement/EnergyGenerator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Time.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<EnergyBoostPassiveAbility> kRegistration("EnergyBoostPassiveAbility");
}

void EnergyBoostPassiveAbility::OnUpdate() {
    railguard::EnergyGenerator* generator = energyGenerator_.Get();
    if (!generator || !generator->IsRegenerating() || !isActive_) {
        return;
    }
    currentTime_ += platform::Time::DeltaTime();
    if (currentTime_ >= duration) {
        // Any overshoot is dropped: with a duration of 5, a clock at 5.02 restarts from 0.
        currentTime_ = 0.0f;
        for (const auto& effect : boostEfects) {
            if (effect) {
                effect->Play();
            }
        }
        if (boostSFX) {
            boostSFX->Play();
        }
        generator->AddEnergy(energyAmount);
    }
}

}  // namespace railguard
