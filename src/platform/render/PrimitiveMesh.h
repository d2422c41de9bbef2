#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/content/EnumNames.h"

namespace platform {

// The built-in shapes a MeshRenderer draws, all centred on their object's origin.
enum class PrimitiveType {
    Box,       // 1 x 1 x 1
    Cylinder,  // radius 0.5, height 2 along y
    Sphere,    // radius 0.5
    Cone,      // base radius 0.5 at y = -0.5, tip at y = 0.5
    Plane,     // 10 x 10 in x and z, facing +y
    Capsule,   // radius 0.5, height 2 along y
};

// Low-poly triangle lists of the primitives: three positions per triangle, clockwise seen
// from outside in the engine's left-handed axes (so cross(b - a, c - a) points outward), no
// shared vertices so every face shades flat.
struct PrimitiveMesh {
    std::vector<glm::vec3> positions;
    float minY = 0.0f;
    float maxY = 0.0f;
    float minZ = 0.0f;
    float maxZ = 0.0f;

    // Built once and kept for the life of the process.
    static const PrimitiveMesh& Get(PrimitiveType type);
};

// "box", "cylinder", ... (lower case); none for an unknown name.
std::optional<PrimitiveType> ParsePrimitiveType(std::string_view name);

}  // namespace platform

template <>
struct platform::EnumNames<platform::PrimitiveType> {
    static constexpr std::array<std::string_view, 6> names{"Box",  "Cylinder", "Sphere",
                                                           "Cone", "Plane",    "Capsule"};
};
