#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Component;
class SceneObject;

// What a path inside an object tree (a prototype or a scene) leads to: the object (none
// while content is only being checked) and its components, each with its registered name
// (empty for types that are not registered; names live as long as the registry).
struct TreeTarget {
    SceneObject* object = nullptr;
    std::vector<std::pair<std::string_view, Component*>> components;
};

// Finds objects of one object tree by path ("Turret/Muzzle", "" for the tree's top), so
// that authored references can point into the tree they belong to.
class TreeResolver {
public:
    virtual ~TreeResolver() = default;
    virtual std::optional<TreeTarget> Resolve(std::string_view path) const = 0;
};

}  // namespace platform
