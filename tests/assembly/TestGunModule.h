#pragma once

#include "combat/CarriageItem.h"
#include "combat/Unit.h"
#include "data/ModuleDataKinds.h"
#include "data/ModuleTemplates.h"
#include "platform/core/Ref.h"

namespace testsupport {

// The smallest combat module: a carriage item whose unit takes the module's team and health,
// as every combat module's set-up does. Gun behaviour is not needed by the train's rules.
class TestGunModule : public railguard::CarriageItem<railguard::CannonModuleData> {
public:
    platform::Ref<railguard::Unit> unit;

    template <class V>
    void VisitFields(V& v) {
        v("unit", unit);
    }

    void ShowHUD(bool active) override { hudShown = active; }
    bool hudShown = false;

protected:
    void Setup() override {
        if (unit) {
            unit->Init(CurrentData()->Team(), CurrentData()->HealthData());
        }
    }
};

}  // namespace testsupport
