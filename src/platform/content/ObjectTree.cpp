/*
 * Resolves slash-separated paths to components, both in authored definitions and among built
 * objects, and checks definitions by reading them. CheckObjectTree makes a DefinitionTree and
 * walks the objects depth first, reading each component into a detached instance while that same
 * tree answers the references met on the way. Instances read without failure stay in the tree for
 * Decoded and RunComponentChecks. Definitions are looked up by address, so they must not move
 * while the tree is in use.
 */
#include "platform/content/ObjectTree.h"

#include "platform/content/ComponentCheck.h"
#include "platform/content/FieldReader.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace platform {

namespace {

// Splits off the first name of a path.
std::string_view FirstName(std::string_view& path) {
    // Without a slash, substr takes the whole path as the name and the rest becomes empty.
    // "Turret/Muzzle" gives "Turret" and leaves "Muzzle".
    const auto slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    return name;
}

const ObjectDef* FindDef(std::span<const ObjectDef> roots, std::string_view path, TreeTop top) {
    const ObjectDef* current = nullptr;
    std::span<const ObjectDef> level = roots;
    // Root starts on the root itself, so "" returns it and the first name is sought among its
    // children. Roots starts above the list, so an empty path names nothing.
    if (top == TreeTop::Root) {
        if (roots.empty()) {
            return nullptr;
        }
        current = &roots.front();
        level = current->children;
    } else if (path.empty()) {
        return nullptr;
    }
    while (!path.empty()) {
        const std::string_view name = FirstName(path);
        current = nullptr;
        for (const ObjectDef& d : level) {
            // Of siblings with the same name the first is taken, and the search does not come back
            // to try another.
            if (d.name == name) {
                current = &d;
                break;
            }
        }
        if (!current) {
            return nullptr;
        }
        level = current->children;
    }
    return current;
}

void CheckObject(FieldReader& reader, DefinitionTree& tree, const ObjectDef& def,
                 const std::string& pointer) {
    // A bad layer is recorded without stopping, so the components and children are still checked
    // in the same pass.
    if (def.layer < 0 || def.layer > 31) {
        reader.AddError(JsonPointerAppend(pointer, "layer"),
                        "layer " + std::to_string(def.layer) + " is outside 0..31");
    }
    for (const ComponentDef& c : def.components) {
        if (!c.type) {
            continue;
        }
        std::unique_ptr<Component> detached = c.type->makeDetached();
        FieldReader componentReader = reader.WithTree(tree);
        componentReader.ReadFields(c.fields, c.pointer, {"type"},
                                   [&] { c.type->visit(componentReader, *detached); });
        // Only a component read without failure is kept, so Decoded returns null for the others
        // and the component checks never see a half-read one.
        if (!componentReader.Failed()) {
            tree.KeepRead(c, std::move(detached));
        }
    }
    for (std::size_t i = 0; i < def.children.size(); ++i) {
        // Below "/root", the second child is checked under "/root/children/1".
        CheckObject(reader, tree, def.children[i],
                    JsonPointerAppend(JsonPointerAppend(pointer, "children"), i));
    }
}

}  // namespace

DefinitionTree::DefinitionTree(std::span<const ObjectDef> roots, TreeTop top) : roots_(roots), top_(top) {}
DefinitionTree::~DefinitionTree() = default;

std::optional<TreeTarget> DefinitionTree::Resolve(std::string_view path) const {
    const ObjectDef* def = FindDef(roots_, path, top_);
    if (!def) {
        return std::nullopt;
    }
    TreeTarget target;
    for (const ComponentDef& c : def->components) {
        if (!c.type) {
            continue;
        }
        // Made on first use and kept under the definition's address, so all references to one
        // component get the same pointer. Its fields are not read from the definition.
        auto& standIn = standIns_[&c];
        if (!standIn) {
            standIn = c.type->makeDetached();
        }
        target.components.emplace_back(c.type->name, standIn.get());
    }
    return target;
}

std::optional<TreeTarget> LiveTree::Resolve(std::string_view path) const {
    SceneObject* object = nullptr;
    if (top_ == TreeTop::Root) {
        if (roots_.empty()) {
            return std::nullopt;
        }
        Transform* found = roots_.front()->GetTransform().Find(path);
        object = found ? &found->GetSceneObject() : nullptr;
    } else if (!path.empty()) {
        const std::string_view name = FirstName(path);
        for (SceneObject* root : roots_) {
            // The first live root of this name decides: when the rest of the path is not found
            // below it, later roots of the same name are not tried.
            if (root->IsAlive() && root->Name() == name) {
                Transform* found = root->GetTransform().Find(path);
                object = found ? &found->GetSceneObject() : nullptr;
                break;
            }
        }
    }
    if (!object) {
        return std::nullopt;
    }
    TreeTarget target;
    target.object = object;
    for (const auto& c : object->Components()) {
        if (!c->IsAlive()) {
            continue;
        }
        if (const auto* entry = ComponentRegistry::Find(typeid(*c))) {
            target.components.emplace_back(entry->name, c.get());
        } else {
            // A component of an unregistered type is listed with an empty name rather than left
            // out.
            target.components.emplace_back(std::string_view(), c.get());
        }
    }
    return target;
}

// The map borrows the pointer before ownership moves to read_. It stays valid when read_ grows,
// since the vector moves the unique_ptrs and not the components.
void DefinitionTree::KeepRead(const ComponentDef& def, std::unique_ptr<Component> component) {
    decoded_[&def] = component.get();
    read_.emplace_back(&def, std::move(component));
}

const Component* DefinitionTree::Decoded(const ComponentDef& def) const {
    const auto it = decoded_.find(&def);
    return it == decoded_.end() ? nullptr : it->second;
}

void DefinitionTree::RunComponentChecks(const AssetDatabase& assets, const std::string& file,
                                        ContentErrors& errors) const {
    // Walks the vector rather than the map, so checks run in authored order, parents before
    // children, and not in order of address.
    for (const auto& [def, component] : read_) {
        ComponentChecks::Run(*component, {assets, file, def->pointer, errors, def->fields});
    }
}

std::unique_ptr<DefinitionTree> CheckObjectTree(FieldReader& reader, std::span<const ObjectDef> roots,
                                                const std::string& pointer, TreeTop top) {
    auto tree = std::make_unique<DefinitionTree>(roots, top);
    // A prototype's pointer already names its one root, so no index is added; a scene's first root
    // gets "/objects/0".
    if (top == TreeTop::Root) {
        if (!roots.empty()) {
            CheckObject(reader, *tree, roots.front(), pointer);
        }
        return tree;
    }
    for (std::size_t i = 0; i < roots.size(); ++i) {
        CheckObject(reader, *tree, roots[i], JsonPointerAppend(pointer, i));
    }
    return tree;
}

}  // namespace platform
