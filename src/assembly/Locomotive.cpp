/*
 * Connects a locomotive's data to its energy generator and paint, and drives its two movement
 * effects. The references are optional, and a missing one makes its step do nothing.
 */
#include "assembly/Locomotive.h"

#include <glm/geometric.hpp>

#include "assembly/TeamPaint.h"
#include "data/LocomotiveData.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Transform.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<Locomotive> kRegistration("Locomotive");
}

// Null data is accepted: it is stored, and both the generator and the paint are left as they were.
void Locomotive::Init(std::shared_ptr<LocomotiveData> data) {
    data_ = std::move(data);
    if (energyGenerator && data_) {
        energyGenerator->Init(data_->BattleEnergyData(), data_->RegeneratePerSecond());
    }
    if (auto* paint = GetComponent<TeamPaint>(); paint && data_) {
        paint->Apply(data_->Team());
    }
}

void Locomotive::PlayAccelerateEffect() {
    if (accelerateVFX) {
        accelerateVFX->Play();
    }
}

void Locomotive::StopAccelerateEffect() {
    if (accelerateVFX) {
        accelerateVFX->Stop();
    }
}

void Locomotive::PlayDecelerateEffect() {
    if (decelerateVFX) {
        decelerateVFX->Play();
    }
}

void Locomotive::StopDecelerateEffect() {
    if (decelerateVFX) {
        decelerateVFX->Stop();
    }
}

float Locomotive::Size() const {
    if (!connector) {
        return 0.0f;
    }
    // A straight-line distance, so heading does not matter: a connector 6 units behind the origin
    // gives 6 whichever way the train points.
    return glm::distance(GetTransform().Position(), connector->GetTransform().Position());
}

}  // namespace railguard
