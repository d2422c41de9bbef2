#pragma once

#include "game/SceneSingleton.h"
#include "platform/content/SceneManager.h"

namespace railguard {

// A scene singleton whose scene object survives every later scene load.
template <class T>
class PersistentSceneSingleton : public SceneSingleton<T> {
protected:
    void OnSingletonCreate() override {
        this->GetEngine().template Global<platform::SceneManager>().KeepOnLoad(this->GetSceneObject());
        OnPersistentCreate();
    }
    // Runs when this component became the instance and was kept across loads.
    virtual void OnPersistentCreate() {}
};

}  // namespace railguard
