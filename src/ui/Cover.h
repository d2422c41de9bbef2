#pragma once

#include "game/SceneSingleton.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace railguard {

class Fader;
class LoadingScreen;

// The one full-screen cover every scene change hides behind: a fader and a loading bar.
class Cover : public SceneSingleton<Cover> {
public:
    platform::Ref<railguard::Fader> fader;
    platform::Ref<railguard::LoadingScreen> loadingScreen;

    template <class V>
    void VisitFields(V& v) {
        v("fader", fader);
        v("loadingScreen", loadingScreen);
    }

    railguard::Fader* Fader() const { return fader.Get(); }
    railguard::LoadingScreen* LoadingScreen() const { return loadingScreen.Get(); }

    void OnStart() override;

    // Covers the screen; the fader is hidden again at the end, so the caller shows the
    // loading screen in the same frame to keep the screen covered.
    platform::Routine FadeOutRoutine();
    // Uncovers the screen.
    platform::Routine FadeInRoutine();

private:
    platform::Routine FadeRoutine(float from);
};

}  // namespace railguard
