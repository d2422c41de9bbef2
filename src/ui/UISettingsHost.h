#pragma once

#include "platform/content/AssetRef.h"
#include "platform/core/Component.h"

namespace platform {
class Prototype;
}

namespace railguard {

// Puts the one settings overlay prototype into a scene, so that every scene shows the same
// overlay: the clone hangs under this object, hidden until something opens it.
class UISettingsHost : public platform::Behaviour {
public:
    platform::AssetRef<platform::Prototype> overlay;

    template <class V>
    void VisitFields(V& v) {
        v("overlay", overlay);
    }

    void OnCreate() override;
};

}  // namespace railguard
