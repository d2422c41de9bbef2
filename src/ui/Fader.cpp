#include "ui/Fader.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<Fader> kRegistration("Fader");
}

void Fader::Show(bool active) {
    GetSceneObject().SetActive(active);
}

void Fader::SetAlpha(float value) {
    if (platform::CanvasGroup* canvasGroup = group.Get()) {
        canvasGroup->SetAlpha(value);
    }
}

void Fader::FadeIn() {
    Fade(0.0f);
}

void Fader::FadeOut() {
    Fade(1.0f);
}

void Fader::Fade(float value) {
    platform::CanvasGroup* canvasGroup = group.Get();
    if (!canvasGroup) {
        // Nothing to fade: a fade that never ends would hold every scene change forever.
        platform::Log::Error("Fader on '{}' has no group; the fade ends at once", GetSceneObject().Name());
        isFading_ = false;
        return;
    }
    isFading_ = true;
    GetEngine().Global<platform::TweenManager>().Kill(*canvasGroup);
    // The callback may outlive this fader, so it reaches it through a Ref.
    platform::Ref<Fader> self(this);
    platform::UiTweens::Fade(*canvasGroup, value, duration).SetEase(easing.value).OnComplete([self] {
        if (Fader* fader = self.Get()) {
            fader->isFading_ = false;
        }
    });
}

}  // namespace railguard
