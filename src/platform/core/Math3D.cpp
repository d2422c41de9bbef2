#include "platform/core/Math3D.h"

#include <algorithm>
#include <cmath>

namespace platform::Math3D {

glm::quat Euler(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

float Wrap360(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) {
        a += 360.0f;
    }
    return a >= 360.0f ? 0.0f : a;
}

glm::vec3 ToEuler(glm::quat rotation) {
    // For R = Ry(y) Rx(x) Rz(z): R[1][2] = -sin x, R[0][2] / R[2][2] = tan y and
    // R[1][0] / R[1][1] = tan z (row, column; glm stores columns first).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    auto at = [&m](int row, int column) { return m[column][row]; };
    const float sinX = std::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis; keep it all in yaw.
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::quat AngleAxis(float degrees, glm::vec3 axis) {
    const float length = glm::length(axis);
    if (length < 1e-9f) {
        return glm::identity<glm::quat>();
    }
    return glm::angleAxis(glm::radians(degrees), axis / length);
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    const float length = glm::length(forward);
    if (length < 1e-9f) {
        return glm::identity<glm::quat>();
    }
    const glm::vec3 z = forward / length;
    glm::vec3 x = glm::cross(up, z);
    if (glm::length(x) < 1e-6f) {
        // Forward along up: any up across it will do; take the one that keeps x stable.
        x = glm::cross(std::abs(z.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, -1), z);
        if (glm::length(x) < 1e-6f) {
            x = glm::vec3(1, 0, 0);
        }
    }
    x = glm::normalize(x);
    const glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

glm::quat Slerp(glm::quat from, glm::quat to, float t) {
    return glm::slerp(from, to, std::clamp(t, 0.0f, 1.0f));
}

float Angle(glm::quat a, glm::quat b) {
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle <= 1e-6f) {
        return to;
    }
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace platform::Math3D
