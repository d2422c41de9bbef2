#pragma once

#include <memory>

#include "platform/content/AssetDatabase.h"
#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"
#include "support/TempContent.h"

namespace combattest {

// Gives its object a physics body when it is made, so that pooled prototypes can fly.
class TestBody : public platform::Behaviour {
public:
    bool useGravity = false;

    template <class V>
    void VisitFields(V& v) {
        v("useGravity", useGravity);
    }
    void OnCreate() override {
        GetSceneObject().AddComponent<platform::Rigidbody>().SetUseGravity(useGravity);
    }
};

// Prototypes of a bullet (tagged to deal damage, with a trail and an impact spark) and of a
// shell casing, in a content folder of their own.
class ProjectileTestContent {
public:
    ProjectileTestContent();

    const platform::AssetDatabase& Assets() const { return *assets_; }

private:
    testsupport::TempContent folder_;
    std::unique_ptr<platform::AssetDatabase> assets_;
};

}  // namespace combattest
