#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/content/ObjectDef.h"
#include "platform/core/Ref.h"

namespace platform {

class AssetDatabase;
class DefinitionTree;
class Engine;
class SceneObject;
class Transform;
class TreeResolver;

// Builds scene objects from definitions in two steps, so that no life call sees a component
// whose fields are not set yet: Build makes each tree with its top object inactive, then
// Fill sets every component's fields (references resolve into the new objects). The caller
// then activates the tops as authored, and OnCreate and OnEnable run as for any new object.
class ObjectBuilder {
public:
    explicit ObjectBuilder(Engine& engine) : engine_(engine) {}

    // Whatever a failing component constructor leaves half-built is destroyed before the
    // exception goes on.
    SceneObject& Build(const ObjectDef& def, Transform* parent);
    // False (with the problems added to `errors`) when a field could not be set. With
    // `decoded`, the definitions' components as read at load, fields that are the same in
    // every clone are copied rather than read again.
    bool Fill(const std::string& file, const AssetDatabase* assets, const TreeResolver& tree,
              ContentErrors& errors, const DefinitionTree* decoded = nullptr);

private:
    void BuildInto(const ObjectDef& def, SceneObject& object);

    Engine& engine_;
    // Refs, since a scene's objects are built over several frames.
    std::vector<std::pair<Ref<Component>, const ComponentDef*>> unfilled_;
};

}  // namespace platform
