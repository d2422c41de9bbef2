#pragma once

#include "platform/core/Component.h"
#include "platform/render/Color.h"

namespace platform {

// The scene's directional light, shining along its object's forward axis. The first
// switched-on light lights the scene; the ambient colour comes from RenderSettings.
class Light : public Behaviour {
public:
    Color color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 0.8f;

    template <class V>
    void VisitFields(V& v) {
        v("color", color);
        v("intensity", intensity);
    }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
