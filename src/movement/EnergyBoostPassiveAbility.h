#pragma once

#include <vector>

#include "combat/IEnabled.h"
#include "movement/IActivatableAbility.h"
#include "movement/IEnergyGeneratorObserver.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace railguard {

// A passive item that adds a lump of battle energy every `duration` seconds of fighting,
// once the generator is regenerating. The clock is not reset between fights.
class EnergyBoostPassiveAbility : public platform::Behaviour,
                                  public IEnergyGeneratorObserver,
                                  public IEnabled,
                                  public IActivatableAbility {
public:
    float duration = 0.0f;
    float energyAmount = 0.0f;
    std::vector<platform::Ref<platform::ParticleSystem>> boostEfects;
    // May be absent.
    platform::Ref<platform::AudioSource> boostSFX;

    template <class V>
    void VisitFields(V& v) {
        v("duration", duration);
        v("energyAmount", energyAmount);
        v("boostEfects", boostEfects);
        v("boostSFX", boostSFX);
    }

    void Enable(bool value) override { SetEnabled(value); }
    bool IsActive() const override { return isActive_; }
    void SetIsActive(bool value) override { isActive_ = value; }
    railguard::EnergyGenerator* EnergyGenerator() const override { return energyGenerator_.Get(); }
    void SetEnergyGenerator(railguard::EnergyGenerator* generator) override { energyGenerator_ = generator; }
    // Seconds accumulated toward the next boost.
    float CurrentTime() const { return currentTime_; }

    void OnUpdate() override;

private:
    platform::Ref<railguard::EnergyGenerator> energyGenerator_;
    bool isActive_ = false;
    float currentTime_ = 0.0f;
};

}  // namespace railguard
