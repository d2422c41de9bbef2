#pragma once

#include <memory>

#include "platform/content/ComponentDef.h"
#include "platform/content/Prototype.h"
#include "platform/content/PrototypePool.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectPool.h"

namespace railguard {

// Whether the prototype's root carries a component that is a T, so its clones can be pooled
// as T.
template <class T>
bool RootHas(const platform::Prototype& prototype) {
    for (const platform::ComponentDef& c : prototype.Root().components) {
        if (c.type && dynamic_cast<const T*>(c.type->makeDetached().get())) {
            return true;
        }
    }
    return false;
}

// The pool a gun or ejection port keeps of its authored prototype: each clone (made at the
// scene root, so it flies free of the gun) is told its pool, takes activate and returns
// deactivate. Shared, so that clones still out can tell when their owner's pool is gone.
// A prototype that is not a T (the content checker reports it) gives no pool: the owner fires
// nothing rather than failing in battle.
template <class T>
std::shared_ptr<platform::ObjectPool<T>> MakePoolOfPrototype(platform::Engine& engine,
                                                             const platform::Prototype& prototype) {
    if (!RootHas<T>(prototype)) {
        platform::Log::Error("{0} cannot be pooled: its root has no component of the kind needed",
                             prototype.File());
        return nullptr;
    }
    auto self = std::make_shared<std::weak_ptr<platform::ObjectPool<T>>>();
    std::shared_ptr<platform::ObjectPool<T>> pool = platform::MakePrototypePool<T>(
        engine, prototype, nullptr, [self](T& made, platform::ObjectPool<T>&) { made.SetPool(*self); });
    *self = pool;
    return pool;
}

}  // namespace railguard
