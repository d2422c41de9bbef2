#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/content/Prototype.h"
#include "platform/core/Engine.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Ref.h"
#include "platform/core/ScenePool.h"
#include "platform/core/Transform.h"

namespace platform {

// A pool's create function: clones `prototype` under `parent` (at the root once the parent
// is gone) and hands back the component T of the clone's root. The prototype belongs to
// the asset database, which outlives every pool.
template <class T>
std::function<T*()> PrototypeFactory(Engine& engine, const Prototype& prototype,
                                     Transform* parent = nullptr) {
    Ref<Transform> holder(parent);
    return [&engine, &prototype, holder]() -> T* { return &prototype.Instantiate<T>(engine, holder.Get()); };
}

// The game's pool of prototype clones: create clones the prototype and tells the clone its
// pool (`onCreated`), take activates, return deactivates, destroy destroys. Held by pointer
// so the pool a clone is told about stays where it is.
template <class T>
std::unique_ptr<ObjectPool<T>> MakePrototypePool(Engine& engine, const Prototype& prototype,
                                                 Transform* parent = nullptr,
                                                 std::function<void(T&, ObjectPool<T>&)> onCreated = {},
                                                 int defaultCapacity = ObjectPool<T>::kDefaultCapacity,
                                                 int maxSize = ObjectPool<T>::kDefaultMaxSize) {
    auto self = std::make_shared<ObjectPool<T>*>(nullptr);
    auto create = [clone = PrototypeFactory<T>(engine, prototype, parent), onCreated = std::move(onCreated),
                   self]() -> T* {
        T* made = clone();
        if (onCreated) {
            onCreated(*made, **self);
        }
        return made;
    };
    auto pool =
        std::make_unique<ObjectPool<T>>(MakeScenePool<T>(std::move(create), defaultCapacity, maxSize));
    *self = pool.get();
    return pool;
}

}  // namespace platform
