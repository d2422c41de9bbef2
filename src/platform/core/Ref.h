#pragma once

#include <cassert>
#include <memory>
#include <type_traits>

#include "platform/core/Object.h"

namespace platform {

// A reference to an engine object (or to an interface one implements) that never dangles:
// it reads as none once its target is destroyed. Components keep Refs across frames; raw
// pointers are for the current call only.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : target_(other.target_), life_(other.life_) {}

    T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
    T* operator->() const {
        T* t = Get();
        assert(t && "dereferencing a Ref whose target is gone");
        return t;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Same target, alive or not: two Refs to one destroyed object still compare equal, and a
    // Ref to a destroyed object never equals one to a new object at the same address.
    friend bool operator==(const Ref& a, const Ref& b) { return a.life_ == b.life_; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    template <class U>
    friend class Ref;

    void Reset(T* target) {
        target_ = target;
        if (!target) {
            life_.reset();
            return;
        }
        const Object* object;
        if constexpr (std::is_base_of_v<Object, T>) {
            object = target;
        } else {
            // Interfaces are not Objects themselves; the object implementing them is.
            object = dynamic_cast<const Object*>(target);
        }
        assert(object && "Ref target is not an engine object");
        life_ = object ? object->Life() : nullptr;
    }

    T* target_ = nullptr;
    std::shared_ptr<ObjectLife> life_;
};

}  // namespace platform
