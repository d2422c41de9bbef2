/*
 * Clones the overlay prototype under this object on creation and leaves the clone inactive.
 * Without a prototype it logs an error and makes nothing. A clone that holds no UISettings is also
 * logged, but it stays in the scene.
 */
#include "ui/UISettingsHost.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Prototype.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "ui/UISettings.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<UISettingsHost> kRegistration("UISettingsHost");
}

void UISettingsHost::OnCreate() {
    const platform::Prototype* prototype = overlay.Get();
    if (!prototype) {
        platform::Log::Error("UISettingsHost on '{}' has no overlay prototype", GetSceneObject().Name());
        return;
    }
    platform::SceneObject& clone = prototype->Instantiate(GetEngine(), &GetTransform());
    clone.SetActive(false);
    if (!clone.GetComponent<UISettings>()) {
        platform::Log::Error("UISettingsHost on '{}': the overlay holds no UISettings",
                             GetSceneObject().Name());
    }
}

}  // namespace railguard
