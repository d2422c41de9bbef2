/*
 * Records where the object has been and draws the points as a band facing the camera. OnLateUpdate
 * ages, expires and drops points; Submit only reads them. Both rely on the newest-first order of
 * the array.
 */
#include "platform/render/TrailRenderer.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/UnlitGeometry.h"

namespace platform {

static const ComponentRegistration<TrailRenderer> kRegistration("TrailRenderer");

void TrailRenderer::Clear() {
    points_.clear();
}

void TrailRenderer::Submit(RenderFrame& frame) {
    if (points_.empty()) {
        return;
    }
    // The band starts at the object itself and runs back through the dropped points.
    const glm::vec3 head = GetTransform().Position();
    // Keeps the division below valid when `time` is zero or negative.
    const float life = time > 0.0f ? time : 1.0f;
    // Index 0 is the object's present position and index i is stored point i - 1, so one stored
    // point already makes a segment. With `time` 0.5, a point aged 0.25 gets the halfway colour
    // and width.
    unlit::PushStrip(
        frame.List().unlit, [&](std::size_t i) { return i == 0 ? head : points_[i - 1].position; },
        points_.size() + 1, frame.Camera().position, frame.SolidUv(),
        [&](std::size_t i) {
            const float t = i == 0 ? 0.0f : glm::clamp(points_[i - 1].age / life, 0.0f, 1.0f);
            return unlit::ColorWidth{glm::mix(startColor, endColor, t), glm::mix(startWidth, endWidth, t)};
        });
}

void TrailRenderer::OnDisable() {
    // The base call takes the renderer off the registry; without it a disabled trail would stay
    // listed.
    Renderer::OnDisable();
    points_.clear();
}

void TrailRenderer::OnLateUpdate() {
    const float dt = Time::DeltaTime();
    for (Point& p : points_) {
        p.age += dt;
    }
    // The oldest point is at the back, so the loop can stop at the first one still young enough.
    while (!points_.empty() && points_.back().age >= time) {
        points_.pop_back();
    }
    if (!emitting) {
        return;
    }
    const glm::vec3 here = GetTransform().Position();
    if (points_.empty() || glm::distance(points_.front().position, here) >= minVertexDistance) {
        points_.insert(points_.begin(), Point{here, 0.0f});
    }
}

}  // namespace platform
