#pragma once

#include <memory>

#include "platform/core/LiveCount.h"

namespace platform {

// Shared by an object and every Ref to it; cleared when the object is destroyed, so a Ref
// can tell that its target is gone without owning it.
struct ObjectLife {
    bool alive = true;
};

// Base of everything that lives in the engine and can be referred to across frames:
// scene objects and components.
class Object {
public:
    Object() : life_(std::make_shared<ObjectLife>()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<ObjectLife>& Life() const { return life_; }

protected:
    // Called by the engine at the moment of destruction, before memory is released, so Refs
    // read as none from the first OnDestroy call on.
    void MarkDestroyed() { life_->alive = false; }

private:
    std::shared_ptr<ObjectLife> life_;
    LiveCount<Object> counted_;
};

}  // namespace platform
