#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace railguard {

// Moves its object steadily along `direction` (in its own axes) at `speed` units per second.
class Movement : public platform::Behaviour {
public:
    glm::vec3 direction{0.0f};
    float speed = 0.0f;

    template <class V>
    void VisitFields(V& v) {
        v("direction", direction);
        v("speed", speed);
    }

    void OnUpdate() override;
};

}  // namespace railguard
