#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace railguard {

// Spins its object about `axis` (in its own axes) at `speed` degrees per second while
// `isActive` is set; the minigun barrels, the jammer dish and the target marks use it.
class Rotate : public platform::Behaviour {
public:
    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    float speed = 0.0f;
    bool isActive = false;

    template <class V>
    void VisitFields(V& v) {
        v("axis", axis);
        v("speed", speed);
        v("isActive", isActive);
    }

    void OnUpdate() override;
};

}  // namespace railguard
