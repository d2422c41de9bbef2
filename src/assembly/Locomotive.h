#pragma once

#include <memory>

#include "assembly/Connector.h"
#include "movement/EnergyGenerator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace railguard {

class LocomotiveData;

// The head of a train: its rear coupling point, the generator of its battle energy and the
// effects of speeding up and braking.
class Locomotive : public platform::Behaviour {
public:
    platform::Ref<railguard::Connector> connector;
    platform::Ref<railguard::EnergyGenerator> energyGenerator;
    platform::Ref<platform::ParticleSystem> accelerateVFX;
    platform::Ref<platform::ParticleSystem> decelerateVFX;

    template <class V>
    void VisitFields(V& v) {
        v("connector", connector);
        v("energyGenerator", energyGenerator);
        v("accelerateVFX", accelerateVFX);
        v("decelerateVFX", decelerateVFX);
    }

    // Hands the data's battle energy record and refill rate to the energy generator.
    void Init(std::shared_ptr<LocomotiveData> data);
    void PlayAccelerateEffect();
    void StopAccelerateEffect();
    void PlayDecelerateEffect();
    void StopDecelerateEffect();

    railguard::Connector* Connector() const { return connector.Get(); }
    railguard::EnergyGenerator* EnergyGenerator() const { return energyGenerator.Get(); }
    const std::shared_ptr<LocomotiveData>& Data() const { return data_; }
    // From the locomotive's own position to its connector, in world space.
    float Size() const;

private:
    std::shared_ptr<LocomotiveData> data_;
};

}  // namespace railguard
