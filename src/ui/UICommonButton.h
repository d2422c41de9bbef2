#pragma once

#include <functional>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace railguard {

// The game's button: a tap plays the common tap sound and then runs the one action bound to
// it; binding again replaces the earlier action.
class UICommonButton : public platform::Behaviour {
public:
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Text> label;
    platform::Ref<platform::Image> image;
    // The common tap sound (clip "TapCommon"); may be absent, which keeps the button silent.
    platform::Ref<platform::AudioSource> tapSound;

    template <class V>
    void VisitFields(V& v) {
        v("button", button);
        v("label", label);
        v("image", image);
        v("tapSound", tapSound);
    }

    // Removes every click listener of the button first; the sound, when asked for, plays even
    // without an action.
    void SetClickAction(std::function<void()> action, bool withSound);
    void Show(bool active);
    bool Interactable() const;
    void SetInteractable(bool value);
    void SetText(const std::string& text);

private:
    void PlayTap();
};

}  // namespace railguard
