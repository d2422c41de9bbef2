#pragma once

#include <glm/vec3.hpp>

namespace railguard {

// Whatever carries a gun along: its shots leave at the barrel's speed on top of the
// carrier's own, as anything thrown from a moving train does.
class ICarrier {
public:
    virtual ~ICarrier() = default;
    // In world axes.
    virtual glm::vec3 Velocity() const = 0;
};

}  // namespace railguard
