#pragma once

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace railguard {

// Base of the components the game has one of at a time, reachable as T::Instance(). A second
// one created while the first is alive removes its whole scene object; once the first is
// gone, the next one created takes its place.
template <class T>
class SceneSingleton : public platform::Behaviour {
public:
    // The live instance of the running engine, or none.
    static T* Instance() {
        if (!platform::Engine::HasCurrent()) {
            return nullptr;
        }
        Slot* slot = platform::Engine::Current().FindGlobal<Slot>();
        return slot ? slot->instance.Get() : nullptr;
    }

    void OnCreate() final {
        Slot& slot = GetEngine().template Global<Slot>();
        if (slot.instance && slot.instance.Get() != this) {
            GetEngine().Destroy(GetSceneObject());
            return;
        }
        slot.instance = static_cast<T*>(this);
        OnSingletonCreate();
    }

protected:
    // Runs when this component became the instance.
    virtual void OnSingletonCreate() {}

private:
    struct Slot {
        platform::Ref<T> instance;
    };
};

}  // namespace railguard
