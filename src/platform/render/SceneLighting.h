#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/render/Color.h"

namespace platform {

// Sets the scene-wide look (RenderSettings: ambient light, fog, the font of 3D text) from
// content while it is switched on; one per scene.
class SceneLighting : public Behaviour {
public:
    Color ambientColor{0.45f, 0.47f, 0.52f, 1.0f};
    bool fog = true;
    Color fogColor{0.66f, 0.78f, 0.90f, 1.0f};
    float fogStart = 40.0f;
    float fogEnd = 220.0f;

    template <class V>
    void VisitFields(V& v) {
        v("ambientColor", ambientColor);
        v("fog", fog);
        v("fogColor", fogColor);
        v("fogStart", fogStart);
        v("fogEnd", fogEnd);
    }

    void OnEnable() override;
};

}  // namespace platform
