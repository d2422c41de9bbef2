#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace railguard {

// Whatever carries a gun along: its shots leave at the barrel's speed on top of the
// carrier's own, as anything thrown from a moving train does.
class ICarrier {
public:
    virtual ~ICarrier() = default;
    // In world axes.
    virtual glm::vec3 Velocity() const = 0;
};

// The velocity of whatever carries `thrower` along, in world axes; none when nothing does.
inline glm::vec3 CarriedVelocity(const platform::Component& thrower) {
    const ICarrier* carrier = thrower.GetComponentInParent<ICarrier>();
    return carrier ? carrier->Velocity() : glm::vec3(0.0f);
}

}  // namespace railguard
