#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/MeshRenderer.h"

namespace railguard {

// Scrolls the texture of a tank track along with the distance its object travels, so the
// track seems to run over its wheels. The first frame measures from the world origin.
class Roll_Tank_Tracks : public platform::Behaviour {
public:
    float scrollSpeed = 18.0f;

    template <class V>
    void VisitFields(V& v) {
        v("scrollSpeed", scrollSpeed);
    }

    // The current texture offset, in [0, 10).
    float Offset() const { return offset_; }

    void OnStart() override;
    void OnUpdate() override;

private:
    glm::vec3 oldPosition_{0.0f};
    float offset_ = 0.0f;
    platform::Ref<platform::MeshRenderer> rend_;
};

}  // namespace railguard
