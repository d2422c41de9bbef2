#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace railguard {

// Turns a wheel about its own x axis by the distance its object travelled each frame, as a
// wheel of `wheelDiameter` rolling on the rail would. The first frame measures from the world
// origin.
class Roll_Wheels : public platform::Behaviour {
public:
    float wheelDiameter = 1.0f;

    template <class V>
    void VisitFields(V& v) {
        v("wheelDiameter", wheelDiameter);
    }

    // The circumference, set when the wheel starts.
    float WheelLength() const { return wheelLength_; }

    void OnStart() override;
    void OnUpdate() override;

private:
    float wheelLength_ = 0.0f;
    glm::vec3 oldPosition_{0.0f};
};

}  // namespace railguard
