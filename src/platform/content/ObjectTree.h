#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/content/ObjectDef.h"
#include "platform/content/TreeResolver.h"

namespace platform {

class AssetDatabase;
class FieldReader;

// Paths inside an object tree. In a prototype the top is its one root object and "" names
// it ("Turret/Muzzle" is below the root); in a scene the first name picks one of the root
// objects ("Battle/Camera").
enum class TreeTop { Root, Roots };

// Resolves paths in the authored definitions, before any object exists. Components are
// stood in for by detached instances of their types, so a reference is checked against the
// very type it will point to.
// It also keeps each component as read from its fields, for the checks that need the whole
// content (see ComponentChecks).
class DefinitionTree final : public TreeResolver {
public:
    DefinitionTree(std::span<const ObjectDef> roots, TreeTop top);
    ~DefinitionTree() override;
    std::optional<TreeTarget> Resolve(std::string_view path) const override;

    void KeepRead(const ComponentDef& def, std::unique_ptr<Component> component);
    // The component read from `def`, or none when it had problems.
    const Component* Decoded(const ComponentDef& def) const;
    // Runs the registered component checks on every component kept, naming `file`.
    void RunComponentChecks(const AssetDatabase& assets, const std::string& file,
                            ContentErrors& errors) const;

private:
    std::span<const ObjectDef> roots_;
    TreeTop top_;
    mutable std::map<const ComponentDef*, std::unique_ptr<Component>> standIns_;
    // After the stand-ins, so these go first: their fields may refer to stand-ins.
    std::vector<std::pair<const ComponentDef*, std::unique_ptr<Component>>> read_;
    std::map<const ComponentDef*, const Component*> decoded_;
};

// Resolves paths among built objects.
class LiveTree final : public TreeResolver {
public:
    LiveTree(std::vector<SceneObject*> roots, TreeTop top) : roots_(std::move(roots)), top_(top) {}
    std::optional<TreeTarget> Resolve(std::string_view path) const override;

private:
    std::vector<SceneObject*> roots_;
    TreeTop top_;
};

// Checks the definitions of a whole tree: every component's fields are read into a detached
// instance, references resolved against the definitions. `pointer` is where `roots` are
// authored ("/root" holds a prototype's one root, "/objects" a scene's list).
// Returns the tree with the components it read, kept for the checks across assets.
std::unique_ptr<DefinitionTree> CheckObjectTree(FieldReader& reader, std::span<const ObjectDef> roots,
                                                const std::string& pointer, TreeTop top);

}  // namespace platform
