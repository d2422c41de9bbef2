/*
 * Tracks whether a button is pressed and raises onClick. Press, click and tint each ask
 * IsInteractable afresh, so a canvas group switched off in mid-press blocks the click and shows
 * the disabled colour.
 */
#include "platform/ui/Button.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

static const ComponentRegistration<Button> kRegistration("Button");

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) {
        pressed_ = false;
    }
}

bool Button::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && ResolveCanvasGroups(GetSceneObject()).interactable;
}

void Button::PointerDown() {
    pressed_ = IsInteractable();
}

void Button::PointerUp() {
    pressed_ = false;
}

void Button::PointerClick() {
    if (IsInteractable()) {
        onClick.Raise();
    }
}

glm::vec4 Button::Tint() const {
    if (!IsInteractable()) {
        return disabledColor;
    }
    return pressed_ ? pressedColor : normalColor;
}

// Without this, a button disabled in mid-press would come back tinted as pressed.
void Button::OnDisable() {
    pressed_ = false;
}

}  // namespace platform
