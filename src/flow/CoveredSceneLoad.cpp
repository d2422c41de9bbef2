/*
 * Changes scenes behind a cover in two coroutines awaited in order, with the caller's setup of the
 * new scene between them. The cover and its loading screen are looked up afresh at each use and
 * skipped when absent, so the load itself does not depend on them.
 */
#include "flow/CoveredSceneLoad.h"

#include <memory>

#include "platform/content/SceneLoad.h"
#include "platform/content/SceneManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/routine/Waits.h"
#include "ui/Cover.h"
#include "ui/LoadingScreen.h"

namespace railguard {

namespace {

LoadingScreen* LiveLoadingScreen() {
    Cover* cover = Cover::Instance();
    return cover ? cover->LoadingScreen() : nullptr;
}

void SetLoadingProgress(float value) {
    if (LoadingScreen* screen = LiveLoadingScreen()) {
        screen->SetProgress(value);
    }
}

}  // namespace

platform::Routine CoverAndLoadScene(int buildIndex, bool skipWhenActive) {
    if (Cover* cover = Cover::Instance()) {
        co_await cover->FadeOutRoutine();
    }
    if (LoadingScreen* screen = LiveLoadingScreen()) {
        screen->Show(true);
        screen->SetProgress(0.0f);
    }
    platform::SceneManager& scenes = platform::Engine::Current().Global<platform::SceneManager>();
    // Returning here leaves the cover in place and the bar at 0, so the caller still has to await
    // UncoverScene.
    if (skipWhenActive && scenes.ActiveSceneIndex() == buildIndex) {
        co_return;
    }
    // An index outside 0 to SceneCount() - 1 is logged and ends the routine normally, so the
    // caller cannot tell it from a finished load.
    if (buildIndex < 0 || buildIndex >= scenes.SceneCount()) {
        platform::Log::Error(
            "scenes/Build: /scenes lists {} scenes, so there is no scene of build index {} to load",
            scenes.SceneCount(), buildIndex);
        co_return;
    }
    const std::shared_ptr<const platform::SceneLoad> load = scenes.LoadSceneAsync(buildIndex);
    while (!load->IsDone()) {
        // Activation waits for a frame after the last object is built: the bar shows full.
        SetLoadingProgress(load->Progress() >= platform::SceneManager::kBuiltProgress ? 1.0f
                                                                                      : load->Progress());
        co_await platform::NextFrame();
    }
}

platform::Routine UncoverScene() {
    if (LoadingScreen* screen = LiveLoadingScreen()) {
        screen->Show(false);
    }
    if (Cover* cover = Cover::Instance()) {
        co_await cover->FadeInRoutine();
    }
}

}  // namespace railguard
