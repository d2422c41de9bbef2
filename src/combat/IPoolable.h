#pragma once

#include <memory>

#include "platform/core/ObjectPool.h"

namespace railguard {

// Something that lives in an object pool and goes back to it by itself when it is done. The
// pool belongs to whoever fires or ejects the object; once that owner is gone the pool reads
// as none, and the object is destroyed instead of returned.
template <class T>
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual std::shared_ptr<platform::ObjectPool<T>> Pool() const = 0;
    virtual void SetPool(std::weak_ptr<platform::ObjectPool<T>> pool) = 0;
};

}  // namespace railguard
