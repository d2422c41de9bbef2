/*
 * Steps a full-screen cover and a settings overlay through single frames and checks what each
 * shows, hides and changes outside itself. Both fixtures wire their components under an inactive
 * root, so the references are set before the components first become active. The cover tests start
 * fades on a separate runner object and sample the fader before every frame. The settings tests
 * watch state the overlay shares with the rest of the game: the engine's time scale and the audio
 * manager's music and effects flags.
 */
#include <gtest/gtest.h>

#include <vector>

#include "audio/AudioManager.h"
#include "audio/SoundParameter.h"
#include "platform/core/Engine.h"
#include "platform/routine/Waits.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "support/EngineFixture.h"
#include "ui/Cover.h"
#include "ui/Fader.h"
#include "ui/LoadingScreen.h"
#include "ui/UICommonButton.h"
#include "ui/UISettings.h"

namespace {

using railguard::Cover;

// Makes the end of a routine visible from outside: done turns true only after inner has run to
// completion. The coroutine frame owns inner, taken by value, but only refers to done, which
// belongs to the caller.
platform::Routine Then(platform::Routine inner, bool& done) {
    co_await inner;
    done = true;
}

// What the screen shows after one frame of a cover routine.
struct CoverFrame {
    bool faderShown;
    float alpha;
    bool fading;
};

class CoverTest : public testsupport::EngineFixture {
protected:
    CoverTest() {
        auto& root = Make("Cover");
        // Held inactive while the parts are added and wired, then switched on at the end, so the
        // cover first becomes active with its fader and loading screen already set.
        root.SetActive(false);
        cover_ = &root.AddComponent<Cover>();
        auto& faderObject = Make("Fader", &root);
        group_ = &faderObject.AddComponent<platform::CanvasGroup>();
        fader_ = &faderObject.AddComponent<railguard::Fader>();
        fader_->group = group_;
        // At 60 frames a second a 0.1 s fade spans about 0.1 x 60 = 6 frames, which is where the
        // lower bound of six samples in the fade test comes from.
        fader_->duration = 0.1f;
        auto& loading = Make("Loading", &root);
        loading_ = &loading.AddComponent<railguard::LoadingScreen>();
        fill_ = &Make("Fill", &loading).AddComponent<platform::Image>();
        loading_->fill = fill_;
        cover_->fader = fader_;
        cover_->loadingScreen = loading_;
        root.SetActive(true);
        // The routines are hosted by an object outside the cover, so hiding the fader or the cover
        // does not switch off their host.
        runner_ = &Make("Runner").AddComponent<platform::Behaviour>();
        Step();
    }

    // Runs the routine to its end, one frame of 1/60 s at a time.
    std::vector<CoverFrame> Run(platform::Routine routine) {
        bool done = false;
        runner_->StartRoutine(Then(std::move(routine), done));
        std::vector<CoverFrame> frames;
        // At most 60 frames, one second of game time, so a routine that never ends fails the check
        // below instead of hanging the test.
        for (int i = 0; i < 60 && !done; ++i) {
            // Sampled before the step: the first entry shows the state right after the routine was
            // started, and the last one the state before the step that finished it. The final
            // state is not in the list, so the tests read it from the widgets afterwards.
            frames.push_back({fader_->GetSceneObject().ActiveSelf(), group_->Alpha(), fader_->IsFading()});
            Step();
        }
        EXPECT_TRUE(done);
        return frames;
    }

    Cover* cover_ = nullptr;
    railguard::Fader* fader_ = nullptr;
    platform::CanvasGroup* group_ = nullptr;
    railguard::LoadingScreen* loading_ = nullptr;
    platform::Image* fill_ = nullptr;
    platform::Behaviour* runner_ = nullptr;
};

TEST_F(CoverTest, StartsHiddenAndEachFadeRunsFromItsEndToTheOtherThenHidesTheFader) {
    // The fixture switches only the root off and on again, so both children were hidden by the
    // components themselves as they started.
    EXPECT_FALSE(fader_->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(loading_->GetSceneObject().ActiveSelf());
    EXPECT_EQ(Cover::Instance(), cover_);

    for (bool covering : {true, false}) {
        SCOPED_TRACE(covering ? "fade out" : "fade in");
        const std::vector<CoverFrame> frames =
            Run(covering ? cover_->FadeOutRoutine() : cover_->FadeInRoutine());
        // Fatal, because front() on an empty vector is undefined.
        ASSERT_GE(frames.size(), 6u) << "a 0.1 s fade takes several frames";
        EXPECT_TRUE(frames.front().faderShown);
        EXPECT_TRUE(frames.front().fading);
        // A fade out climbs from 0 to 1 and a fade in falls from 1 to 0. The fade out runs first
        // and leaves alpha at 1, just where the fade in begins.
        EXPECT_FLOAT_EQ(frames.front().alpha, covering ? 0.0f : 1.0f);
        for (std::size_t i = 1; i < frames.size(); ++i) {
            EXPECT_TRUE(frames[i].faderShown);
            if (covering) {
                EXPECT_GE(frames[i].alpha, frames[i - 1].alpha);
            } else {
                EXPECT_LE(frames[i].alpha, frames[i - 1].alpha);
            }
        }
        EXPECT_FLOAT_EQ(group_->Alpha(), covering ? 1.0f : 0.0f);
        EXPECT_FALSE(fader_->IsFading());
        EXPECT_FALSE(fader_->GetSceneObject().ActiveSelf()) << "the fader is hidden at the end";
    }
}

TEST_F(CoverTest, AFadeStartedDuringAnotherStopsItAndRunsFromTheCurrentAlpha) {
    // The fader is driven directly here, without the cover's routines, so it has to be shown and
    // set to its starting alpha by hand.
    fader_->Show(true);
    fader_->SetAlpha(0.0f);
    fader_->FadeOut();
    // Three frames are 0.05 s, half of the 0.1 s fade, which keeps the alpha well away from both
    // ends.
    Frames(3);
    const float midway = group_->Alpha();
    ASSERT_GT(midway, 0.0f);
    ASSERT_LT(midway, 1.0f);
    fader_->FadeIn();
    Step();
    EXPECT_LT(group_->Alpha(), midway) << "the new fade starts where the stopped one was";
    EXPECT_TRUE(fader_->IsFading());
    // With the step above this makes 11 frames, about 0.18 s, longer than a whole fade.
    Frames(10);
    EXPECT_FLOAT_EQ(group_->Alpha(), 0.0f);
    EXPECT_FALSE(fader_->IsFading()) << "the stopped fade never completed; the new one did";
}

TEST_F(CoverTest, ASecondCoverRemovesItsOwnObjectAndTakesOverOnceTheFirstIsGone) {
    // This reference reads as false once its object is destroyed, so it can still be tested after
    // the step.
    platform::Ref<platform::SceneObject> second(&Make("Second"));
    second->AddComponent<Cover>();
    Step();
    EXPECT_FALSE(second) << "the second cover took its object with it";
    EXPECT_EQ(Cover::Instance(), cover_);

    // The third cover is added only after Instance reads null; added while the first one lived, it
    // would remove itself as the second did.
    engine().Destroy(cover_->GetSceneObject());
    Step();
    EXPECT_EQ(Cover::Instance(), nullptr);
    Cover& third = Make("Third").AddComponent<Cover>();
    EXPECT_EQ(Cover::Instance(), &third);
}

// The overlay stays inactive after construction and is first activated by Show, so a test can call
// Set before it has ever been open. The exit button sits in the holder that Set switches on or
// off, while the close button hangs on the root and is not affected by it.
class SettingsTest : public testsupport::EngineFixture {
protected:
    SettingsTest() {
        audio_ = &Make("Audio").AddComponent<railguard::AudioManager>();
        auto& root = Make("Settings");
        root.SetActive(false);
        settings_ = &root.AddComponent<railguard::UISettings>();
        settings_->musicToggle = &Make("Music", &root).AddComponent<platform::Toggle>();
        settings_->sfxToggle = &Make("Sfx", &root).AddComponent<platform::Toggle>();
        holder_ = &Make("Holder", &root);
        settings_->buttonsHolder = holder_;
        settings_->exitButton = &Button("Exit", *holder_);
        settings_->closeButton = &Button("Close", root);
    }

    railguard::UICommonButton& Button(const char* name, platform::SceneObject& parent) {
        auto& object = Make(name, &parent);
        auto& common = object.AddComponent<railguard::UICommonButton>();
        common.button = &object.AddComponent<platform::Button>();
        return common;
    }
    // Calls the click directly instead of sending a touch through a raycast. The tests use it on
    // the exit button even after Set(nullptr) has switched its holder off.
    void Tap(const platform::Ref<railguard::UICommonButton>& button) { button->button->PointerClick(); }
    float TimeScale() { return engine().GetTime().timeScale; }

    railguard::AudioManager* audio_ = nullptr;
    railguard::UISettings* settings_ = nullptr;
    platform::SceneObject* holder_ = nullptr;
};

TEST_F(SettingsTest, ShowingStopsGameTimeAndTheCloseButtonResumesItButHidingAloneDoesNot) {
    settings_->Set(nullptr);
    EXPECT_FALSE(holder_->ActiveSelf()) << "no exit action, no exit button";

    settings_->Show();
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_TRUE(settings_->GetSceneObject().ActiveSelf());
    // Scaled routines stand still while the overlay is open.
    int ticks = 0;
    auto& runner = Make("Runner").AddComponent<platform::Behaviour>();
    // The counter is a parameter and not a capture. Captures live in the closure, a temporary that
    // is gone after this statement, while the coroutine frame keeps its parameters for as long as
    // it runs.
    runner.StartRoutine([](int& count) -> platform::Routine {
        co_await platform::WaitForSeconds(0.05f);
        ++count;
    }(ticks));
    // Ten frames are about 0.17 s, over three times the 0.05 s wait, so a wait that ignored the
    // time scale would have ended by now.
    Frames(10);
    EXPECT_EQ(ticks, 0);

    Tap(settings_->exitButton);
    EXPECT_EQ(TimeScale(), 0.0f) << "an exit button without an action does nothing but sound";

    settings_->Show();
    settings_->Hide();
    EXPECT_FALSE(settings_->GetSceneObject().ActiveSelf());
    EXPECT_EQ(TimeScale(), 0.0f) << "hiding alone leaves game time stopped";

    settings_->Show();
    Tap(settings_->closeButton);
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(settings_->GetSceneObject().ActiveSelf());
    // The same ten frames that gave nothing while time stood still now let the wait run out, and
    // the routine ends after one count.
    Frames(10);
    EXPECT_EQ(ticks, 1);
}

TEST_F(SettingsTest, TheExitButtonResumesTimeAndRunsTheExitButLeavesTheOverlayOpen) {
    int exits = 0;
    settings_->Set([&exits] { ++exits; });
    EXPECT_TRUE(holder_->ActiveSelf());
    settings_->Show();
    Tap(settings_->exitButton);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_TRUE(settings_->GetSceneObject().ActiveSelf());

    // Set again without an exit: the old exit action is gone.
    settings_->Set(nullptr);
    Tap(settings_->exitButton);
    EXPECT_EQ(exits, 1);
}

TEST_F(SettingsTest, OpeningShowsTheStoredAudioStateAndTogglingWritesItBackAtOnce) {
    // The two flags differ, so a toggle tied to the wrong channel would show the wrong state.
    audio_->Music().SetIsEnabled(false);
    audio_->SFX().SetIsEnabled(true);
    settings_->Show();
    EXPECT_FALSE(settings_->musicToggle->IsOn());
    EXPECT_TRUE(settings_->sfxToggle->IsOn());

    settings_->musicToggle->SetIsOn(true);
    EXPECT_TRUE(audio_->Music().IsEnabled());
    settings_->sfxToggle->SetIsOn(false);
    EXPECT_FALSE(audio_->SFX().IsEnabled());

    // Closed, the overlay no longer listens; reopened, it reads the audio state afresh.
    settings_->Hide();
    // Audio goes off and the toggle then goes on, so a listener left behind by Hide would switch
    // the music back on and be noticed. It also leaves toggle and audio in disagreement, which
    // reopening has to settle in favour of the audio.
    audio_->Music().SetIsEnabled(false);
    settings_->musicToggle->SetIsOn(true);
    EXPECT_FALSE(audio_->Music().IsEnabled());
    settings_->Show();
    EXPECT_FALSE(settings_->musicToggle->IsOn());
}

}  // namespace
