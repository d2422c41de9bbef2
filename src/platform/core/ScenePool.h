#pragma once

#include <functional>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/SceneObject.h"

namespace platform {

// The game's one way to pool scene objects: taking activates the object, returning
// deactivates it, and the pool destroys what it does not keep. `create` makes a new one
// (normally a clone of a prototype that is told its pool).
template <class T>
ObjectPool<T> MakeScenePool(std::function<T*()> create, int defaultCapacity = ObjectPool<T>::kDefaultCapacity,
                            int maxSize = ObjectPool<T>::kDefaultMaxSize) {
    typename ObjectPool<T>::Callbacks callbacks{
        std::move(create),
        [](T& item) { item.GetSceneObject().SetActive(true); },
        [](T& item) { item.GetSceneObject().SetActive(false); },
        [](T& item) { item.GetEngine().Destroy(item.GetSceneObject()); },
    };
    return ObjectPool<T>(std::move(callbacks), true, defaultCapacity, maxSize);
}

}  // namespace platform
