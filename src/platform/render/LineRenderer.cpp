#include "platform/render/LineRenderer.h"

#include <stdexcept>

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderRegistry.h"

namespace platform {

static const ComponentRegistration<LineRenderer> kRegistration("LineRenderer");

void LineRenderer::SetPosition(int index, glm::vec3 position) {
    if (index < 0 || index >= PositionCount()) {
        throw std::out_of_range("LineRenderer::SetPosition: index out of range");
    }
    positions[static_cast<std::size_t>(index)] = position;
}

std::vector<glm::vec3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) {
        return positions;
    }
    const Transform& t = GetTransform();
    std::vector<glm::vec3> world;
    world.reserve(positions.size());
    for (const glm::vec3& p : positions) {
        world.push_back(t.TransformPoint(p));
    }
    return world;
}

void LineRenderer::OnEnable() {
    GetEngine().Global<RenderRegistry>().lines.Add(this);
}
void LineRenderer::OnDisable() {
    GetEngine().Global<RenderRegistry>().lines.Remove(this);
}

}  // namespace platform
