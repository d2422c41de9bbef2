#pragma once

#include <memory>

#include "platform/content/Prototype.h"
#include "platform/content/PrototypePool.h"
#include "platform/core/Engine.h"
#include "platform/core/ObjectPool.h"

namespace railguard {

// The pool a gun or ejection port keeps of its authored prototype: each clone (made at the
// scene root, so it flies free of the gun) is told its pool, takes activate and returns
// deactivate. Shared, so that clones still out can tell when their owner's pool is gone.
template <class T>
std::shared_ptr<platform::ObjectPool<T>> MakePoolOfPrototype(platform::Engine& engine,
                                                             const platform::Prototype& prototype) {
    auto self = std::make_shared<std::weak_ptr<platform::ObjectPool<T>>>();
    std::shared_ptr<platform::ObjectPool<T>> pool = platform::MakePrototypePool<T>(
        engine, prototype, nullptr, [self](T& made, platform::ObjectPool<T>&) { made.SetPool(*self); });
    *self = pool;
    return pool;
}

}  // namespace railguard
