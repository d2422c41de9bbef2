#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/PrimitiveMesh.h"

namespace platform {

// How far and which way each corner of a primitive moves to make the slightly larger shell an
// outline is drawn from. Corners at one position move alike, so the shell stays closed at
// every edge and corner, and every face moves out by about one unit: a shell pushed out by
// `width` along the vectors stands off each face by about `width` without gaps.
struct OutlineHull {
    // One per position of the mesh, in its own space, for a push of one unit.
    std::vector<glm::vec3> extrusions;

    // Built once and kept for the life of the process.
    static const OutlineHull& Get(PrimitiveType type);
    // For any triangle list laid out like PrimitiveMesh's; open edges are pushed outward too.
    static OutlineHull Build(const std::vector<glm::vec3>& positions);
};

}  // namespace platform
