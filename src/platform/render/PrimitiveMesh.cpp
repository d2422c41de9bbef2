/*
 * Generates the built-in shapes as plain triangle lists and looks them up by type or name. Box and
 * Plane are made of quads, the round shapes of bands and discs set along y, and the helpers append
 * to the caller's list. Corner order carries the facing: cross(b - a, c - a) must point outward,
 * so swapping two corners turns a face inside out. Get builds all six shapes on its first call,
 * and Build also measures their extents in y and z.
 */
#include "platform/render/PrimitiveMesh.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace platform {
namespace {

constexpr int kSegments = 14;  // around the round shapes: few enough to read as low-poly
constexpr int kSphereRings = 8;
constexpr int kCapRings = 4;  // per capsule half-sphere

void Tri(std::vector<glm::vec3>& out, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
}

// a b c d counter-clockwise seen from outside.
void Quad(std::vector<glm::vec3>& out, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    Tri(out, a, b, c);
    // Shares the a-c diagonal and the winding of the first half, so both halves face the same way.
    Tri(out, a, c, d);
}

// Angle 0 lies on +z and a quarter turn on +x; Band and Disc rely on this direction for their
// winding.
glm::vec3 Ring(float angle, float radius, float y) {
    return {std::sin(angle) * radius, y, std::cos(angle) * radius};
}

float SegmentAngle(int i) {
    return glm::two_pi<float>() * static_cast<float>(i) / kSegments;
}

std::vector<glm::vec3> Box() {
    std::vector<glm::vec3> out;
    const float h = 0.5f;
    // Corners 0 to 3 are the -z face and 4 to 7 the +z face, with i + 4 straight across from i.
    const std::array<glm::vec3, 8> c = {
        {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}}};
    Quad(out, c[0], c[3], c[2], c[1]);  // -z
    Quad(out, c[4], c[5], c[6], c[7]);  // +z
    Quad(out, c[0], c[4], c[7], c[3]);  // -x
    Quad(out, c[1], c[2], c[6], c[5]);  // +x
    Quad(out, c[3], c[7], c[6], c[2]);  // +y
    Quad(out, c[0], c[1], c[5], c[4]);  // -y
    return out;
}

// A ring band between two heights, its side faces outward.
void Band(std::vector<glm::vec3>& out, float r0, float y0, float r1, float y1) {
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = SegmentAngle(i);
        const float a1 = SegmentAngle(i + 1);
        const glm::vec3 p00 = Ring(a0, r0, y0), p10 = Ring(a1, r0, y0);
        const glm::vec3 p01 = Ring(a0, r1, y1), p11 = Ring(a1, r1, y1);
        // An end of radius 0 is a point, where a quad would have one triangle without area, so a
        // single triangle is made. The side faces outward only if y0 is below y1.
        if (r0 > 0.0f && r1 > 0.0f) {
            Quad(out, p00, p10, p11, p01);
        } else if (r1 > 0.0f) {
            Tri(out, p00, p11, p01);
        } else if (r0 > 0.0f) {
            Tri(out, p00, p10, p01);
        }
    }
}

void Disc(std::vector<glm::vec3>& out, float radius, float y, bool facingUp) {
    const glm::vec3 centre{0.0f, y, 0.0f};
    for (int i = 0; i < kSegments; ++i) {
        const glm::vec3 p0 = Ring(SegmentAngle(i), radius, y);
        const glm::vec3 p1 = Ring(SegmentAngle(i + 1), radius, y);
        if (facingUp) {
            Tri(out, centre, p0, p1);
        } else {
            Tri(out, centre, p1, p0);
        }
    }
}

std::vector<glm::vec3> Cylinder() {
    std::vector<glm::vec3> out;
    // 14 quads for the side and 14 triangles for each lid: 56 triangles, 168 positions.
    Band(out, 0.5f, -1.0f, 0.5f, 1.0f);
    Disc(out, 0.5f, 1.0f, true);
    Disc(out, 0.5f, -1.0f, false);
    return out;
}

std::vector<glm::vec3> Cone() {
    std::vector<glm::vec3> out;
    // The top radius of 0 makes this band a ring of triangles meeting at the tip.
    Band(out, 0.5f, -0.5f, 0.0f, 0.5f);
    Disc(out, 0.5f, -0.5f, false);
    return out;
}

// Rings of a sphere of `radius` from latitude `fromRing` to `toRing` of `rings`, shifted by `yShift`.
void SphereBands(std::vector<glm::vec3>& out, float radius, int rings, int fromRing, int toRing,
                 float yShift) {
    for (int r = fromRing; r < toRing; ++r) {
        const float t0 = glm::pi<float>() * static_cast<float>(r) / rings;
        const float t1 = glm::pi<float>() * static_cast<float>(r + 1) / rings;
        // From the bottom pole (t = 0) up.
        const float y0 = -std::cos(t0) * radius + yShift, r0 = std::sin(t0) * radius;
        const float y1 = -std::cos(t1) * radius + yShift, r1 = std::sin(t1) * radius;
        // The sine of pi in float is not quite 0; forcing 0 puts the pole exactly on the axis, at
        // one point for every segment.
        Band(out, r == 0 ? 0.0f : r0, y0, r + 1 == rings ? 0.0f : r1, y1);
    }
}

std::vector<glm::vec3> Sphere() {
    std::vector<glm::vec3> out;
    SphereBands(out, 0.5f, kSphereRings, 0, kSphereRings, 0.0f);
    return out;
}

std::vector<glm::vec3> Capsule() {
    std::vector<glm::vec3> out;
    const int rings = kCapRings * 2;
    // The lower half ends in its equator at y = -0.5 and the upper starts at 0.5, where the band
    // of the same radius joins them; the poles land on -1 and 1.
    SphereBands(out, 0.5f, rings, 0, kCapRings, -0.5f);
    Band(out, 0.5f, -0.5f, 0.5f, 0.5f);
    SphereBands(out, 0.5f, rings, kCapRings, rings, 0.5f);
    return out;
}

std::vector<glm::vec3> Plane() {
    std::vector<glm::vec3> out;
    const float h = 5.0f;
    Quad(out, {-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h});
    return out;
}

PrimitiveMesh Build(PrimitiveType type) {
    PrimitiveMesh mesh;
    switch (type) {
        case PrimitiveType::Box:
            mesh.positions = Box();
            break;
        case PrimitiveType::Cylinder:
            mesh.positions = Cylinder();
            break;
        case PrimitiveType::Sphere:
            mesh.positions = Sphere();
            break;
        case PrimitiveType::Cone:
            mesh.positions = Cone();
            break;
        case PrimitiveType::Plane:
            mesh.positions = Plane();
            break;
        case PrimitiveType::Capsule:
            mesh.positions = Capsule();
            break;
    }
    // Dereferencing the results needs a non-empty list, which each case above provides. Plane
    // gives 0 for both minY and maxY.
    auto [lo, hi] = std::minmax_element(mesh.positions.begin(), mesh.positions.end(),
                                        [](const glm::vec3& a, const glm::vec3& b) { return a.y < b.y; });
    mesh.minY = lo->y;
    mesh.maxY = hi->y;
    auto [near, far] = std::minmax_element(mesh.positions.begin(), mesh.positions.end(),
                                           [](const glm::vec3& a, const glm::vec3& b) { return a.z < b.z; });
    mesh.minZ = near->z;
    mesh.maxZ = far->z;
    return mesh;
}

}  // namespace

const PrimitiveMesh& PrimitiveMesh::Get(PrimitiveType type) {
    // The order must match the enum, as its value is the index below. A function-local static is
    // initialised once, even with several threads calling.
    static const std::array<PrimitiveMesh, 6> meshes = {
        Build(PrimitiveType::Box),  Build(PrimitiveType::Cylinder), Build(PrimitiveType::Sphere),
        Build(PrimitiveType::Cone), Build(PrimitiveType::Plane),    Build(PrimitiveType::Capsule)};
    return meshes[static_cast<std::size_t>(type)];
}

std::optional<PrimitiveType> ParsePrimitiveType(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, PrimitiveType>, 6> names = {{
        {"box", PrimitiveType::Box},
        {"cylinder", PrimitiveType::Cylinder},
        {"sphere", PrimitiveType::Sphere},
        {"cone", PrimitiveType::Cone},
        {"plane", PrimitiveType::Plane},
        {"capsule", PrimitiveType::Capsule},
    }};
    // The match is exact, so "Box" finds nothing.
    for (const auto& [n, t] : names) {
        if (n == name) {
            return t;
        }
    }
    return std::nullopt;
}

}  // namespace platform
