/*
 * Measures how far the object moved since the last frame and adds a scaled share of it to a
 * running texture offset. The renderer is looked up once in OnStart; without one the offset still
 * advances.
 */
#include "world/Roll_Tank_Tracks.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<Roll_Tank_Tracks> kRegistration("Roll_Tank_Tracks");
}

void Roll_Tank_Tracks::OnStart() {
    oldPosition_ = glm::vec3(0.0f);
    rend_ = GetComponent<platform::MeshRenderer>();
}

void Roll_Tank_Tracks::OnUpdate() {
    const glm::vec3 newPosition = GetTransform().Position();
    const float distance = glm::distance(oldPosition_, newPosition);
    oldPosition_ = newPosition;
    // The remainder keeps the offset from growing without bound: 9.5 plus a step of 1 becomes 0.5.
    offset_ = std::fmod(offset_ + distance * scrollSpeed * platform::Time::DeltaTime(), 10.0f);
    if (platform::MeshRenderer* renderer = rend_.Get()) {
        renderer->GetMaterial().SetTextureOffset("_MainTex", {0.0f, offset_});
        renderer->GetMaterial().SetTextureOffset("_BumpMap", {0.0f, offset_});
    }
}

}  // namespace railguard
