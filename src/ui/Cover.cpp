/*
 * Hides the fader and loading screen at start, then runs each fade as a routine that lasts as long
 * as the fader reports fading. Without a fader the routine ends at once.
 */
#include "ui/Cover.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/routine/Waits.h"
#include "ui/Fader.h"
#include "ui/LoadingScreen.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<Cover> kRegistration("Cover");
}

void Cover::OnStart() {
    if (railguard::Fader* f = fader.Get()) {
        f->Show(false);
    }
    if (railguard::LoadingScreen* screen = loadingScreen.Get()) {
        screen->Show(false);
    }
}

platform::Routine Cover::FadeOutRoutine() {
    return FadeRoutine(0.0f);
}

platform::Routine Cover::FadeInRoutine() {
    return FadeRoutine(1.0f);
}

platform::Routine Cover::FadeRoutine(float from) {
    platform::Ref<railguard::Fader> f = fader;
    if (!f) {
        co_return;
    }
    f->Show(true);
    f->SetAlpha(from);
    if (from == 0.0f) {
        f->FadeOut();
    } else {
        f->FadeIn();
    }
    // The reference is tested on each check, so the wait also ends if the fader goes away
    // mid-fade.
    auto fading = [f] { return f && f->IsFading(); };
    co_await platform::WaitWhile(fading);
    if (f) {
        f->Show(false);
    }
}

}  // namespace railguard
