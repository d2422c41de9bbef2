#pragma once

#include "audio/AuthoredEase.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class CanvasGroup;
}

namespace railguard {

// A full-screen panel whose opacity fades: 0 shows the screen, 1 covers it.
class Fader : public platform::Behaviour {
public:
    platform::Ref<platform::CanvasGroup> group;
    float duration = 0.3f;
    AuthoredEase easing;

    template <class V>
    void VisitFields(V& v) {
        v("group", group);
        v("duration", duration);
        v("easing", easing);
    }

    void Show(bool active);
    void SetAlpha(float value);
    void FadeIn();
    void FadeOut();
    // True from the start of a fade until its tween completes.
    bool IsFading() const { return isFading_; }

private:
    void Fade(float value);

    bool isFading_ = false;
};

}  // namespace railguard
