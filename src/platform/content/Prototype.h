#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "platform/content/Asset.h"
#include "platform/content/ObjectDef.h"

namespace platform {

class Component;
class DefinitionTree;
class Engine;
class SceneObject;
class Transform;

// An authored object tree that the game clones ({"type": "Prototype", "root": {...}}).
// A clone is a fresh tree whose components have their authored fields, whose references
// into the prototype point into the clone, and whose create and enable calls run as for any
// new object, after every field is set.
class Prototype final : public Asset {
public:
    template <class V>
    void VisitFields(V& v) {
        v("root", root_);
    }
    ~Prototype() override;
    void AfterRead(FieldReader& reader) override;
    // The checks of its components that need the whole content.
    void Validate(const AssetDatabase& assets, ContentErrors& errors) const override;

    const ObjectDef& Root() const { return root_; }

    // Builds a clone under `parent` (none: a root object). Throws ContentException, leaving
    // nothing behind, when the clone cannot be built (or the prototype is broken), and passes
    // on, likewise, what a component's constructor throws.
    SceneObject& Instantiate(Engine& engine, Transform* parent = nullptr) const;

    // A clone's component T on its root object; a prototype without one is a content error.
    template <class T>
    T& Instantiate(Engine& engine, Transform* parent = nullptr) const {
        SceneObject& object = Instantiate(engine, parent);
        if (T* component = object.GetComponent<T>()) {
            return *component;
        }
        FailMissingComponent(object, typeid(T));
    }

private:
    [[noreturn]] void FailMissingComponent(SceneObject& clone, const std::type_info& type) const;

    ObjectDef root_;
    const AssetDatabase* assets_ = nullptr;
    std::unique_ptr<DefinitionTree> read_;
};

}  // namespace platform
