#include "platform/render/TrailRenderer.h"

#include <glm/geometric.hpp>

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderRegistry.h"

namespace platform {

static const ComponentRegistration<TrailRenderer> kRegistration("TrailRenderer");

void TrailRenderer::Clear() {
    points_.clear();
}

void TrailRenderer::OnEnable() {
    GetEngine().Global<RenderRegistry>().trails.Add(this);
}

void TrailRenderer::OnDisable() {
    GetEngine().Global<RenderRegistry>().trails.Remove(this);
    points_.clear();
}

void TrailRenderer::OnLateUpdate() {
    const float dt = Time::DeltaTime();
    for (Point& p : points_) {
        p.age += dt;
    }
    while (!points_.empty() && points_.back().age >= time) {
        points_.pop_back();
    }
    if (!emitting) {
        return;
    }
    const glm::vec3 here = GetTransform().Position();
    if (points_.empty() || glm::distance(points_.front().position, here) >= minVertexDistance) {
        points_.push_front({here, 0.0f});
    }
}

}  // namespace platform
