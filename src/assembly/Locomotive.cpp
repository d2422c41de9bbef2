#include "assembly/Locomotive.h"

#include <glm/geometric.hpp>

#include "data/LocomotiveData.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Transform.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<Locomotive> kRegistration("Locomotive");
}

void Locomotive::Init(std::shared_ptr<LocomotiveData> data) {
    data_ = std::move(data);
    if (energyGenerator && data_) {
        energyGenerator->Init(data_->BattleEnergyData(), data_->RegeneratePerSecond());
    }
}

float Locomotive::Size() const {
    if (!connector) {
        return 0.0f;
    }
    return glm::distance(GetTransform().Position(), connector->GetTransform().Position());
}

}  // namespace railguard
