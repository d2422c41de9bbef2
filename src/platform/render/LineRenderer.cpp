/*
 * Submits a line as a camera-facing strip: the points are brought into world space, then passed to
 * the strip builder along with a callback that blends colour and width for each point.
 */
#include "platform/render/LineRenderer.h"

#include <stdexcept>

#include <glm/common.hpp>

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/UnlitGeometry.h"

namespace platform {

static const ComponentRegistration<LineRenderer> kRegistration("LineRenderer");

// Replaces an existing point and never grows the list; a new point has to be added to positions
// first.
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

void LineRenderer::Submit(RenderFrame& frame) {
    const std::vector<glm::vec3> points = WorldPositions();
    const float last = points.size() > 1 ? static_cast<float>(points.size() - 1) : 1.0f;
    unlit::PushStrip(
        frame.List().unlit, [&](std::size_t i) { return points[i]; }, points.size(), frame.Camera().position,
        frame.SolidUv(),
        [&](std::size_t i) {
            // The blend goes by index, not distance: with five points, last is 4 and point 1 gets
            // t = 0.25 wherever it lies. A lone point divides by 1 rather than 0.
            const float t = static_cast<float>(i) / last;
            return unlit::ColorWidth{glm::mix(startColor, endColor, t), glm::mix(startWidth, endWidth, t)};
        });
}

}  // namespace platform
