/*
 * Wraps a platform button, its label and a tap sound behind calls that do nothing when the part is
 * not set. SetClickAction is the central one: it rebuilds the button's whole listener list, so the
 * sound and the action must be bound together in one call.
 */
#include "ui/UICommonButton.h"

#include <utility>

#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<UICommonButton> kRegistration("UICommonButton");
}

void UICommonButton::SetClickAction(std::function<void()> action, bool withSound) {
    platform::Button* b = button.Get();
    if (!b) {
        return;
    }
    b->onClick.Clear();
    if (withSound) {
        // The button may outlive this component; the sound is played only while both live.
        b->onClick.Subscribe([self = platform::Ref<UICommonButton>(this)] {
            if (UICommonButton* common = self.Get()) {
                common->PlayTap();
            }
        });
    }
    // An empty std::function throws when called, so it is not subscribed; passing one leaves the
    // button with the sound alone or with no listener.
    if (action) {
        b->onClick.Subscribe(std::move(action));
    }
}

void UICommonButton::PlayTap() {
    if (platform::AudioSource* sound = tapSound.Get()) {
        sound->Play();
    }
}

void UICommonButton::Show(bool active) {
    if (platform::Button* b = button.Get()) {
        b->GetSceneObject().SetActive(active);
    }
}

bool UICommonButton::Interactable() const {
    const platform::Button* b = button.Get();
    // A missing button reads as not interactable.
    return b && b->Interactable();
}

void UICommonButton::SetInteractable(bool value) {
    if (platform::Button* b = button.Get()) {
        b->SetInteractable(value);
    }
}

void UICommonButton::SetText(const std::string& text) {
    if (platform::Text* t = label.Get()) {
        t->text = text;
    }
}

}  // namespace railguard
