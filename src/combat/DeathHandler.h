#pragma once

#include <vector>

#include "combat/IEnabled.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace railguard {

// Swaps a carriage's or module's intact look for its wreck when it enters the dead state.
class DeathHandler : public platform::Component, public IEnabled {
public:
    // The wreck look, shown while switched off.
    std::vector<platform::Ref<platform::SceneObject>> forEnable;
    // The intact look, hidden while switched off.
    std::vector<platform::Ref<platform::SceneObject>> forDisable;

    template <class V>
    void VisitFields(V& v) {
        v("forEnable", forEnable);
        v("forDisable", forDisable);
    }

    // Wreck objects active = !value, intact objects active = value; then the device vibrates.
    void Enable(bool value) override;
};

}  // namespace railguard
