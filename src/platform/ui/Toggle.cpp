/*
 * Keeps an on/off flag and its check graphic in step. Clicks pass the interactable checks and then
 * use SetIsOn; calls from code skip those checks.
 */
#include "platform/ui/Toggle.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

static const ComponentRegistration<Toggle> kRegistration("Toggle");

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) {
        return;
    }
    // Flag and graphic change before the event, so listeners already see the new state.
    isOn_ = on;
    ShowGraphic();
    onValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::PointerClick() {
    if (interactable && IsActiveAndEnabled() && ResolveCanvasGroups(GetSceneObject()).interactable) {
        SetIsOn(!isOn_);
    }
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) {
        g->SetEnabled(isOn_);
    }
}

}  // namespace platform
