/*
 * Checks authored object trees when they are read and clones them on demand. AfterRead keeps the
 * checked tree in read_, which Validate uses for the component checks and Instantiate hands to the
 * builder as a source of decoded fields. Instantiate builds the clone inactive, fills it with
 * references resolved inside the clone, and activates it last.
 */
#include "platform/content/Prototype.h"

#include <algorithm>
#include <vector>

#include "platform/content/AssetRegistration.h"
#include "platform/content/ObjectBuilder.h"
#include "platform/content/ObjectTree.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace {
const AssetRegistration<Prototype> kRegistration("Prototype");

// The prototypes whose clones are being built on this thread, outermost first: a component
// that clones its own prototype while it is made would otherwise recurse without end.
thread_local std::vector<const Prototype*> tBuilding;

// Removes the entry when Instantiate returns or throws. Copying is deleted because a second
// destructor would pop another prototype's entry.
class BuildingGuard {
public:
    explicit BuildingGuard(const Prototype& prototype) { tBuilding.push_back(&prototype); }
    ~BuildingGuard() { tBuilding.pop_back(); }
    BuildingGuard(const BuildingGuard&) = delete;
    BuildingGuard& operator=(const BuildingGuard&) = delete;
};
}  // namespace

// Defined here because the unique_ptr needs the complete DefinitionTree.
Prototype::~Prototype() = default;

void Prototype::Validate(const AssetDatabase& assets, ContentErrors& errors) const {
    if (read_) {
        read_->RunComponentChecks(assets, File(), errors);
    }
}

void Prototype::AfterRead(FieldReader& reader) {
    assets_ = reader.Assets();
    read_ = CheckObjectTree(reader, {&root_, 1}, "/root", TreeTop::Root);
}

SceneObject& Prototype::Instantiate(Engine& engine, Transform* parent) const {
    if (Broken()) {
        throw ContentException({{File(), "", "the prototype has content errors and cannot be cloned"}});
    }
    // Searches the whole list and not just its last entry, so A cloning B cloning A is stopped at
    // the second A.
    if (std::find(tBuilding.begin(), tBuilding.end(), this) != tBuilding.end()) {
        throw ContentException({{File(), "/root",
                                 "a clone of this prototype clones it again while it is built, which would "
                                 "never end"}});
    }
    const BuildingGuard guard(*this);
    ObjectBuilder builder(engine);
    SceneObject& root = builder.Build(Root(), parent);
    ContentErrors errors;
    try {
        if (!builder.Fill(File(), assets_, LiveTree({&root}, TreeTop::Root), errors, read_.get())) {
            throw ContentException(std::move(errors));
        }
    } catch (...) {
        // Build cleans up after itself when it throws; from here on the finished tree has to be
        // destroyed by this function.
        engine.DestroyImmediate(root);
        throw;
    }
    // The guard is still in place, so a life call run by this activation cannot clone the same
    // prototype either.
    root.SetActive(Root().active);
    return root;
}

void Prototype::FailMissingComponent(SceneObject& clone, const std::type_info& type) const {
    clone.GetEngine().DestroyImmediate(clone);
    const auto* entry = ComponentRegistry::Find(type);
    throw ContentException(
        {{File(), "/root/components",
          "the root object has no " + (entry ? "'" + entry->name + "' component"
                                             : std::string("component of the kind the game needs"))}});
}

}  // namespace platform
