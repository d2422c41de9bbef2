#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Image;
}

namespace railguard {

// The loading bar shown on the cover while a scene loads.
class LoadingScreen : public platform::Behaviour {
public:
    platform::Ref<platform::Image> fill;

    template <class V>
    void VisitFields(V& v) {
        v("fill", fill);
    }

    void Show(bool active);
    // 0 empty to 1 full.
    void SetProgress(float value);
};

}  // namespace railguard
