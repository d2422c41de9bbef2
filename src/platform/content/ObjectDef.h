#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/content/ComponentDef.h"

namespace platform {

// One authored scene object of a prototype or scene: how it is named and placed (local
// position, Euler angles in degrees, scale), whether it starts active, its components and
// its children.
struct ObjectDef {
    std::string name = "Object";
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
    glm::vec3 scale{1.0f};
    std::vector<ComponentDef> components;
    std::vector<ObjectDef> children;

    template <class V>
    void VisitFields(V& v) {
        v("name", name);
        v("tag", tag);
        v("layer", layer);
        v("active", active);
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
        v("components", components);
        v("children", children);
    }

    // This object and all below it.
    std::size_t CountObjects() const;
};

}  // namespace platform
