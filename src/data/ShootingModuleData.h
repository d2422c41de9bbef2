#pragma once

#include <memory>

#include "data/ModuleData.h"
#include "data/ValueData.h"

namespace railguard {

// The runtime data of a gun with shoot data of type S: its own clone of the template's
// health, and the template's shoot data, shared with every module made from it.
template <class S>
class ShootingModuleData : public GunModuleData {
public:
    // `templateData` is a ShootingModuleTemplate<S>.
    template <class Template>
    ShootingModuleData(const Template& templateData, railguard::Team team)
        : GunModuleData(templateData, team),
          shootData_(templateData.ShootData()),
          healthData_(templateData.HealthData()) {}

    const std::shared_ptr<const S>& ShootData() const { return shootData_; }
    const std::shared_ptr<ValueData>& HealthData() const { return healthData_; }

private:
    std::shared_ptr<const S> shootData_;
    std::shared_ptr<ValueData> healthData_;
};

}  // namespace railguard
