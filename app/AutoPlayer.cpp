#include "AutoPlayer.h"

#include "flow/StartMenu.h"
#include "platform/content/SceneManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "ui/Cover.h"
#include "ui/Fader.h"
#include "ui/LoadingScreen.h"
#include "ui/UICommonButton.h"
#include "ui/UIHangar.h"
#include "ui/UIScenarioDescription.h"
#include "ui/UISettings.h"

namespace {

// How long a button is on screen before the bot taps it, so that a watcher sees it; frames,
// because a briefing and the settings overlay stop game time.
constexpr int kFramesBeforeTap = 30;

bool Covered() {
    const railguard::Cover* cover = railguard::Cover::Instance();
    if (!cover) {
        return false;
    }
    const railguard::Fader* fader = cover->Fader();
    const railguard::LoadingScreen* loading = cover->LoadingScreen();
    return (fader && fader->GetSceneObject().ActiveInHierarchy()) ||
           (loading && loading->GetSceneObject().ActiveInHierarchy());
}

platform::Button* Tappable(const platform::Ref<railguard::UICommonButton>& common) {
    const railguard::UICommonButton* button = common.Get();
    platform::Button* target = button ? button->button.Get() : nullptr;
    return target && target->GetSceneObject().ActiveInHierarchy() && target->IsInteractable() ? target
                                                                                              : nullptr;
}

// The one button the bot wants pressed now, most urgent first.
platform::Button* Wanted(const platform::SceneManager& scenes) {
    if (const auto* settings = scenes.FindObjectOfType<railguard::UISettings>(true);
        settings && settings->GetSceneObject().ActiveInHierarchy()) {
        return Tappable(settings->closeButton);
    }
    if (const auto* briefing = scenes.FindObjectOfType<railguard::UIScenarioDescription>(true);
        briefing && briefing->IsActive()) {
        return Tappable(briefing->confirmButton);
    }
    if (const auto* menu = scenes.FindObjectOfType<railguard::StartMenu>()) {
        if (platform::Button* start = Tappable(menu->startButton)) {
            return start;
        }
    }
    if (const auto* hangar = scenes.FindObjectOfType<railguard::UIHangar>()) {
        return Tappable(hangar->battleButton);
    }
    return nullptr;
}

}  // namespace

void AutoPlayer::AfterStep(platform::Engine& engine) {
    platform::Button* wanted = Covered() ? nullptr : Wanted(engine.Global<platform::SceneManager>());
    if (!wanted || waitingOn_ != wanted) {
        waitingOn_ = wanted;
        framesSeen_ = 0;
        return;
    }
    if (++framesSeen_ < kFramesBeforeTap) {
        return;
    }
    // A tap as the pointer dispatcher delivers it: down, up, click. A button that stays (a
    // train that may not fight yet) is tapped again after another wait.
    framesSeen_ = 0;
    platform::Log::Info("Autoplay taps '{}'", wanted->GetSceneObject().Name());
    wanted->PointerDown();
    wanted->PointerUp();
    wanted->PointerClick();
}
