/*
 * Turns definitions into engine objects in two passes that share unfilled_, a list pairing each
 * new component with its definition. Build creates one tree and appends to the list; it can run
 * many times before Fill walks the list in creation order and empties it. The definitions must
 * stay in place until then, because the list points into them.
 */
#include "platform/content/ObjectBuilder.h"

#include "platform/content/FieldReader.h"
#include "platform/content/ObjectTree.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace platform {

SceneObject& ObjectBuilder::Build(const ObjectDef& def, Transform* parent) {
    SceneObject& object = engine_.CreateObject(def.name, parent);
    // Has to come before BuildInto, so that components are added while the top is inactive.
    object.SetActive(false);
    const std::size_t unfilledBefore = unfilled_.size();
    try {
        BuildInto(def, object);
    } catch (...) {
        // Drops the entries of this tree alone: with 5 entries before and 3 added, the list goes
        // back to 5.
        unfilled_.resize(unfilledBefore);
        engine_.DestroyImmediate(object);
        throw;
    }
    return object;
}

void ObjectBuilder::BuildInto(const ObjectDef& def, SceneObject& object) {
    object.SetTag(def.tag);
    object.SetLayer(def.layer);
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(def.position);
    transform.SetLocalEulerAngles(def.rotation);
    transform.SetLocalScale(def.scale);
    for (const ComponentDef& c : def.components) {
        unfilled_.emplace_back(&c.type->add(object), &c);
    }
    for (const ObjectDef& childDef : def.children) {
        SceneObject& child = engine_.CreateObject(childDef.name, &transform);
        // A child can take its authored state at once, because the top above it is still inactive.
        child.SetActive(childDef.active);
        BuildInto(childDef, child);
    }
}

bool ObjectBuilder::Fill(const std::string& file, const AssetDatabase* assets, const TreeResolver& tree,
                         ContentErrors& errors, const DefinitionTree* decoded) {
    FieldReader reader(file, errors, assets, &tree);
    for (auto& [component, def] : unfilled_) {
        Component* target = component.Get();
        const ComponentDef* source = def;
        // The component was destroyed between Build and Fill, so there is nothing left to set.
        if (!target) {
            continue;
        }
        if (const Component* once = decoded ? decoded->Decoded(*source) : nullptr) {
            source->type->copyDecoded(reader, *once, *target, source->fields, source->pointer);
            continue;
        }
        reader.ReadFields(source->fields, source->pointer, {"type"},
                          [&reader, target, source] { source->type->visit(reader, *target); });
    }
    unfilled_.clear();
    return !reader.Failed();
}

}  // namespace platform
