/*
 * Plays the real game content from the start button through the whole series of scenarios into the
 * hangar, a free battle and back. The scenes, trains and settings are read straight from the
 * source content folder, while preferences and event files go to a temporary one. Buttons are
 * tapped as a player would tap them, but battles are ended by calling Complete, so no fight has to
 * be played out. Along the way the test builds up the states and analytics it expects and compares
 * them with what was recorded at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assembly/Train.h"
#include "battle/Battle.h"
#include "data/CarriageData.h"
#include "data/TrainData.h"
#include "flow/GameManager.h"
#include "flow/GameState_Battle.h"
#include "flow/GameState_Hangar.h"
#include "flow/StartMenu.h"
#include "hangar/Hangar.h"
#include "platform/audio/AudioSystem.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/SceneManager.h"
#include "platform/core/Engine.h"
#include "platform/services/EventServices.h"
#include "platform/services/PreferenceStore.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/IconLibrary.h"
#include "statemachine/StateMachineRoutine.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"
#include "ui/UIBattle.h"
#include "ui/UICommonButton.h"
#include "ui/UIHangar.h"
#include "ui/UIScenario.h"
#include "ui/UIScenarioDescription.h"
#include "ui/UISettings.h"
#include "world/EnvironmentLoader.h"

namespace {

using railguard::GameManager;

// Reads one JSON document per line; a file that does not exist gives an empty list.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

// A tap as the pointer dispatcher delivers it.
void Tap(const platform::Ref<railguard::UICommonButton>& common) {
    // The reference, the button behind it and its interactable flag are checked in turn, so a tap
    // on a missing or disabled control fails with a reason and sends no pointer events.
    ASSERT_TRUE(common);
    platform::Button* button = common->button.Get();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->IsInteractable()) << button->GetSceneObject().Name() << " cannot be tapped now";
    button->PointerDown();
    button->PointerUp();
    button->PointerClick();
}

// The shipped start scene, scenarios, trains and battle scene, played from the start control
// to free mode and back.
class ShippedGameFlowTest : public testsupport::EngineFixture {
protected:
    // Services that the scenes draw on are filled before the first scene loads. The preference
    // file lies in a fresh temporary folder, so the game starts without saved progress.
    void Open() {
        assets_ = platform::AssetDatabase::Load(content_);
        ASSERT_TRUE(assets_->Ok()) << assets_->Errors().front().ToString();
        engine().Global<platform::PreferenceStore>() = platform::PreferenceStore(data_.Path() / "prefs.json");
        engine().Global<platform::EventServices>().UseFolder(data_.Path());
        // As the game sets up its sounds and interface before the first scene.
        engine().Global<platform::AudioSystem>().SetContentFolder(content_ / "sounds");
        engine().Global<platform::FontLibrary>().LoadTable(content_ / "ui" / "fonts.json");
        engine().Global<platform::IconLibrary>().Load(content_ / "ui" / "icons.json");
        scenes().SetContent(*assets_);
        scenes().LoadSceneAsync(0);
        Frames(5);
        ASSERT_NE(GameManager::Instance(), nullptr);
        // Listening starts only after the first frames, so a state entered during start-up would
        // go unrecorded. The first entry expected is the one that follows the tap on the start
        // button.
        GameManager::Instance()->StateMachine()->OnStateUpdated.Subscribe(
            [this](VeyTools::SMRoutineState& state) { Record(state); });
    }

    // Names a battle by the manager's progress at the moment the state is reported: "scenario 0"
    // for the first of the series, "free battle" once the series is complete. The names therefore
    // also check that progress is updated before the next battle begins.
    void Record(VeyTools::SMRoutineState& state) {
        if (dynamic_cast<railguard::GameState_Hangar*>(&state)) {
            states.push_back("hangar");
        } else if (dynamic_cast<railguard::GameState_Battle*>(&state)) {
            const GameManager& manager = *GameManager::Instance();
            states.push_back(manager.ScenariosIsComplete()
                                 ? std::string("free battle")
                                 : "scenario " + std::to_string(manager.CurrentScenarioIndex()));
        }
    }

    platform::SceneManager& scenes() { return engine().Global<platform::SceneManager>(); }

    // Long enough for the cover to fall, the scene to load and the cover to lift.
    void Settle() { Frames(60); }

    // The battle being fought, once its trains are built; none otherwise.
    railguard::Battle* CurrentBattle() {
        auto* state = dynamic_cast<railguard::GameState_Battle*>(
            GameManager::Instance()->StateMachine()->CurrentState().get());
        railguard::Battle* battle = state ? state->GetBattle() : nullptr;
        // A battle whose player train has not been built counts as no battle, so a caller that
        // gets a pointer can go on to use the trains.
        return battle && battle->PlayerTrain() ? battle : nullptr;
    }

    railguard::Hangar* CurrentHangar() {
        auto* state = dynamic_cast<railguard::GameState_Hangar*>(
            GameManager::Instance()->StateMachine()->CurrentState().get());
        EXPECT_NE(state, nullptr);
        return state ? dynamic_cast<railguard::Hangar*>(state->Hangar()) : nullptr;
    }

    // Inactive objects are included because the overlay is inactive while closed. It is searched
    // for again after a scene change, since the hangar and the battle scene can each have their
    // own.
    railguard::UISettings* Settings() { return scenes().FindObjectOfType<railguard::UISettings>(true); }

    // Reads the file through a separate store, so only what was written to disk counts. The outer
    // object, which repeats the preference key, is stripped here, and Progress below is built
    // without it.
    nlohmann::json SavedProgress() {
        platform::PreferenceStore store(data_.Path() / "prefs.json");
        return store.HasKey("ScenarioProgress")
                   ? nlohmann::json::parse(store.GetString("ScenarioProgress"))["ScenarioProgress"]
                   : nlohmann::json();
    }
    static nlohmann::json Progress(int index, bool complete, bool hangar) {
        return {{"ScenarioIndex", index}, {"IsComplete", complete}, {"IsHangarUnlocked", hangar}};
    }

    std::vector<std::string> states;
    const std::filesystem::path content_ = RAILGUARD_SOURCE_CONTENT_DIR;
    testsupport::TempFolder data_;
    std::unique_ptr<platform::AssetDatabase> assets_;
};

TEST_F(ShippedGameFlowTest, FromTheStartControlThroughEveryScenarioIntoFreeModeAndBack) {
    Open();
    const auto* menu = scenes().FindObjectOfType<railguard::StartMenu>();
    ASSERT_NE(menu, nullptr);
    Tap(menu->startButton);
    Settle();

    // The first scenario's briefing stops the battle until it is confirmed.
    railguard::Battle* battle = CurrentBattle();
    ASSERT_NE(battle, nullptr) << ::testing::PrintToString(logCapture.errors);
    railguard::UIScenarioDescription* briefing = battle->UIScenarioDescription();
    ASSERT_NE(briefing, nullptr);
    // The moment at which the briefing appears is not fixed by this test, so it steps until then,
    // with 600 frames as the limit that turns a briefing that never comes into a failure.
    for (int frame = 0; frame < 600 && !briefing->IsActive(); ++frame) {
        Step();
    }
    ASSERT_TRUE(briefing->IsActive());
    EXPECT_EQ(engine().GetTime().timeScale, 0.0f);

    Tap(briefing->confirmButton);
    // Time is expected to run again only after a frame has passed since the confirmation.
    Step();
    EXPECT_EQ(engine().GetTime().timeScale, 1.0f);

    // The ground keeps coming: the loader, riding with the train from the scene's first
    // physics step, has laid the tile ahead.
    const auto* loader = scenes().FindObjectOfType<railguard::EnvironmentLoader>();
    ASSERT_NE(loader, nullptr);
    EXPECT_GE(loader->Parts().size(), 2u);

    // The top bar's settings button pauses the fight; closing the overlay lets it go on.
    railguard::UISettings* settings = Settings();
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(battle->uiElement.Get(), nullptr);
    // The overlay and the stopped time are checked with no step in between, so the tap has to take
    // effect at once.
    Tap(battle->uiElement->settingsButton);
    EXPECT_TRUE(settings->GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(engine().GetTime().timeScale, 0.0f);
    EXPECT_FALSE(settings->buttonsHolder->ActiveSelf())
        << "the shipped game is a production build: a first-series battle offers no way out";
    ASSERT_NE(battle->UIScenario(), nullptr);
    EXPECT_FALSE(battle->UIScenario()->GetSceneObject().ActiveInHierarchy())
        << "nor the developer's restart and next controls";
    Tap(settings->closeButton);
    EXPECT_FALSE(settings->GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(engine().GetTime().timeScale, 1.0f);

    // Lost once, then every scenario of the shipped series won in turn.
    const int count = GameManager::Instance()->ScenarioCount();
    ASSERT_GE(count, 1);
    battle->Complete(false);
    Settle();
    EXPECT_TRUE(SavedProgress().is_null()) << "a lost scenario saves nothing";
    // The first scenario appears twice, once for the lost attempt and once for its retry, and the
    // analytics below likewise start level 1 twice.
    std::vector<std::string> expectedStates = {"scenario 0", "scenario 0"};
    std::vector<nlohmann::json> expectedAnalytics = {
        {{"event", "level_start"}, {"parameters", {{"level", 1}}}},
        {{"event", "level_result"}, {"parameters", {{"level_lose", 1}}}},
        {{"event", "level_start"}, {"parameters", {{"level", 1}}}},
    };
    // The counter is both the level just won and the index saved as next. With three scenarios,
    // the first pass saves index 1 and expects "scenario 1" and a start of level 2; the third
    // saves index 3 with the series complete and the hangar unlocked, and expects no further
    // start.
    for (int won = 1; won <= count; ++won) {
        battle = CurrentBattle();
        ASSERT_NE(battle, nullptr) << "scenario " << won - 1 << ": "
                                   << ::testing::PrintToString(logCapture.errors);
        battle->Complete(true);
        Settle();
        const bool last = won == count;
        EXPECT_EQ(SavedProgress(), Progress(won, last, last));
        expectedAnalytics.push_back({{"event", "level_result"}, {"parameters", {{"level_win", won}}}});
        if (!last) {
            expectedStates.push_back("scenario " + std::to_string(won));
            expectedAnalytics.push_back({{"event", "level_start"}, {"parameters", {{"level", won + 1}}}});
        }
    }

    // In the hangar: the train is edited, and the battle button takes that very train to battle.
    railguard::Hangar* hangar = CurrentHangar();
    ASSERT_NE(hangar, nullptr);
    ASSERT_NE(hangar->CurrentTrain(), nullptr);
    // Kept to the end of the test, so the later comparisons with a new train can rely on this one
    // still existing.
    const std::shared_ptr<railguard::TrainData> edited = hangar->CurrentTrain()->Data();
    ASSERT_EQ(edited->Carriages().size(), 2u);
    const int rearId = edited->Carriages()[1]->ID();
    // The swap must show in the data object fetched before it, which proves that the hangar edits
    // that object and not a copy. With two carriages, the rear one is now in front.
    ASSERT_TRUE(hangar->CurrentTrain()->SwapCarriages(1, 0));
    EXPECT_EQ(edited->Carriages()[0]->ID(), rearId);

    Tap(hangar->UIHangar()->settingsButton);
    settings = Settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(engine().GetTime().timeScale, 0.0f);
    EXPECT_FALSE(settings->buttonsHolder->ActiveSelf()) << "the hangar is home: no exit to offer";
    Tap(settings->closeButton);
    EXPECT_EQ(engine().GetTime().timeScale, 1.0f);

    Tap(hangar->UIHangar()->battleButton);
    Settle();
    railguard::Battle* free = CurrentBattle();
    ASSERT_NE(free, nullptr) << ::testing::PrintToString(logCapture.errors);
    // The same object, not merely equal data, has to reach the battle.
    EXPECT_EQ(free->PlayerTrainData(), edited);
    EXPECT_FALSE(free->EnemyTrainsData().empty()) << "the generator's enemies";
    free->Complete(false);
    Settle();

    hangar = CurrentHangar();
    ASSERT_NE(hangar, nullptr);
    ASSERT_NE(hangar->CurrentTrain(), nullptr);
    EXPECT_NE(hangar->CurrentTrain()->Data(), edited) << "the battle's damaged train stays behind";
    // The rear carriage's id in front would mean that the swap had survived. The check works as
    // long as the initial train's two carriages have different ids.
    EXPECT_NE(hangar->CurrentTrain()->Data()->Carriages()[0]->ID(), rearId)
        << "the free mode builds the player's train afresh from the initial train";
    EXPECT_EQ(SavedProgress(), Progress(count, true, true)) << "free-mode battles save nothing";

    expectedStates.insert(expectedStates.end(), {"hangar", "free battle", "hangar"});
    EXPECT_EQ(states, expectedStates);
    EXPECT_EQ(Lines(data_.Path() / "analytics.jsonl"), expectedAnalytics)
        << "nothing is sent once the hangar is open";
    // Only the number of lines is compared here: one attribution entry for each analytics event,
    // whatever the entry contains.
    EXPECT_EQ(Lines(data_.Path() / "attribution.jsonl").size(), expectedAnalytics.size());
    // An error logged at any point of the run fails the test, even if each step above went
    // through.
    EXPECT_TRUE(logCapture.errors.empty()) << ::testing::PrintToString(logCapture.errors);
}

}  // namespace
