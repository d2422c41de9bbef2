#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {

class Engine;
class Transform;

// A node of a scene: a name, a tag, a physics layer, an active flag, one Transform (always the
// first component) and the components attached to it. Objects are made by Engine::CreateObject
// and owned by the engine; children hang under the Transform.
class SceneObject final : public Object {
public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Deactivating switches the whole subtree off: OnDisable, no updates, routines end.
    // Activating switches it back on: OnCreate for components that never had it, OnEnable.
    void SetActive(bool active);

    Transform& GetTransform() const;
    Engine& GetEngine() const { return engine_; }
    SceneObject* Parent() const;

    // Adds a component at run time; its OnCreate and OnEnable run at once when the object is
    // active in the hierarchy, else when it first becomes so.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    // Queries accept any class a component derives from, interfaces included. Destroyed
    // components are never returned.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->IsAlive()) {
                if (T* t = dynamic_cast<T*>(c.get())) {
                    return t;
                }
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        AppendComponents(result);
        return result;
    }

    // Depth first, this object first; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&found](const SceneObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        AppendComponentsInChildren(result, includeInactive);
        return result;
    }
    // The same, added to `out`, so that a caller that asks every frame reuses one list.
    template <class T>
    void AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        VisitSubtree(includeInactive, [&out](const SceneObject& o) {
            o.AppendComponents(out);
            return true;
        });
    }

    // This object first, then up through its parents.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->Parent()) {
            if (T* t = o->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Calls `visit` on this object and its descendants, depth first, until it returns false.
    void VisitSubtree(bool includeInactive, const std::function<bool(const SceneObject&)>& visit) const;

private:
    friend class Engine;
    friend class Transform;

    template <class T>
    void AppendComponents(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (c->IsAlive()) {
                if (T* t = dynamic_cast<T*>(c.get())) {
                    out.push_back(t);
                }
            }
        }
    }

    bool VisitSubtreeImpl(bool includeInactive, const std::function<bool(const SceneObject&)>& visit) const;
    void Attach(std::unique_ptr<Component> component);

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    std::size_t storeIndex_ = 0;  // place in the engine's object store
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform

namespace platform {

// Component's query forwards, defined here where SceneObject is complete.
template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return object_->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return object_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace platform
