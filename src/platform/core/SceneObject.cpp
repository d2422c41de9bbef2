/*
 * Builds a scene object around its Transform, through which it finds its parent and children, and
 * tells the engine when its own active flag changes or a component is attached.
 */
#include "platform/core/SceneObject.h"

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace platform {

SceneObject::SceneObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {
    // Must stay the first component: GetTransform casts the front one without a check. It bypasses
    // Attach, so ComponentAttached is not called for it here.
    auto transform = std::make_unique<Transform>();
    transform->object_ = this;
    components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("Layer {} of '{}' is outside 0..31; kept {}", layer, name_, layer_);
        return;
    }
    layer_ = layer;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    engine_.RefreshActive(*this);
}

Transform& SceneObject::GetTransform() const {
    return static_cast<Transform&>(*components_.front());
}

SceneObject* SceneObject::Parent() const {
    Transform* parent = GetTransform().Parent();
    return parent ? &parent->GetSceneObject() : nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    if (destroying_ || !IsAlive()) {
        throw std::logic_error("cannot add a component to destroyed object '" + name_ + "'");
    }
    component->object_ = this;
    // Taken before the move empties the pointer; it stays valid when the vector grows, since only
    // the owning pointers move.
    Component& ref = *component;
    components_.push_back(std::move(component));
    engine_.ComponentAttached(ref);
}

void SceneObject::VisitSubtree(bool includeInactive,
                               const std::function<bool(const SceneObject&)>& visit) const {
    VisitSubtreeImpl(includeInactive, visit);
}

bool SceneObject::VisitSubtreeImpl(bool includeInactive,
                                   const std::function<bool(const SceneObject&)>& visit) const {
    // True means carry on: a skipped object hides its whole subtree, yet its siblings are still
    // visited.
    if (!IsAlive() || (!includeInactive && !activeInHierarchy_)) {
        return true;
    }
    if (!visit(*this)) {
        return false;
    }
    for (Transform* child : GetTransform().Children()) {
        // False from one visit passes up through each level of the recursion and ends the entire
        // walk.
        if (!child->GetSceneObject().VisitSubtreeImpl(includeInactive, visit)) {
            return false;
        }
    }
    return true;
}

}  // namespace platform
