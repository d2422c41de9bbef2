#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/Battle.h"
#include "data/TrainData.h"
#include "flow/GameManager.h"
#include "flow/GameState_Battle.h"
#include "flow/GameState_Hangar.h"
#include "game/IHangarController.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/SceneManager.h"
#include "platform/core/Engine.h"
#include "platform/input/GamepadButton.h"
#include "platform/input/InputState.h"
#include "platform/input/Key.h"
#include "platform/services/EventServices.h"
#include "platform/services/PreferenceStore.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "statemachine/StateMachineRoutine.h"
#include "support/EngineFixture.h"
#include "support/TempContent.h"
#include "support/TempFolder.h"
#include "ui/Cover.h"
#include "ui/Fader.h"
#include "ui/LoadingScreen.h"
#include "ui/UISettings.h"

namespace {

using railguard::GameManager;

// The hangar scene's controller as the game flow sees it: it keeps the train it was given and
// leaves when the test says so, as the hangar's buttons would.
class FlowTestHangar : public platform::Behaviour, public railguard::IHangarController {
public:
    // The count lets a test check that the flow initialises a hangar exactly once; the shared
    // pointer lets it check which train was handed over.
    void Init(const railguard::TrainConstructor&, std::shared_ptr<railguard::TrainData> trainData) override {
        train = std::move(trainData);
        ++inits;
    }
    platform::Event<std::shared_ptr<railguard::TrainData>>& ToBattleEvent() override { return toBattle; }
    platform::Event<>& ToScenarioEvent() override { return toScenario; }

    // Nothing is read from the scene file for this component, so its entry there needs no more
    // than the type.
    template <class V>
    void VisitFields(V&) {}

    std::shared_ptr<railguard::TrainData> train;
    int inits = 0;
    platform::Event<std::shared_ptr<railguard::TrainData>> toBattle;
    platform::Event<> toScenario;
};

// Registers the type name during static initialisation, so that it is known before a test loads
// the hangar scene that uses it.
const platform::ComponentRegistration<FlowTestHangar> kHangarRegistration("FlowTestHangar");

constexpr const char* kStart = R"({"type": "Scene", "objects": [
  {"name": "Game", "components": [
    {"type": "GameManager", "runOnStart": RUN_ON_START, "initialTrain": "data/InitialTrain",
     "trainConstructor": {"path": "Game", "component": "TrainConstructor"},
     "scenarioPresets": "data/ScenarioPresets", "environment": "data/Environment"},
    {"type": "TrainConstructor", "trainPrototype": "prototypes/Train", "locomotiveCollection": "data/Locomotives",
     "carriageCollection": "data/Carriages", "plugableCollection": "data/Plugables"}],
   "children": [
    {"name": "Cover", "components": [{"type": "Cover", "fader": {"path": "Game/Cover/Fader", "component": "Fader"},
       "loadingScreen": {"path": "Game/Cover/Loading", "component": "LoadingScreen"}}],
     "children": [
      {"name": "Fader", "components": [{"type": "CanvasGroup"},
         {"type": "Fader", "group": {"path": "Game/Cover/Fader", "component": "CanvasGroup"}, "duration": 0.1}]},
      {"name": "Loading", "components": [{"type": "LoadingScreen", "fill": {"path": "Game/Cover/Loading/Fill",
         "component": "Image"}}], "children": [{"name": "Fill", "components": [{"type": "Image"}]}]}]}]}]})";

// One generated train per battle is what makes a free-mode battle show up as "battle 1" in the
// recorded states.
constexpr const char* kHangar = R"({"type": "Scene", "objects": [
  {"name": "Hangar", "components": [{"type": "FlowTestHangar"}]},
  {"name": "Enemies", "components": [{"type": "EnemyGenerator", "trainsPreset": "data/TrainPresets",
     "trainsCount": 1}]}]})";

// The settings object starts inactive, so a test can tell that an input opened it, and has to
// include inactive objects when it searches for it.
constexpr const char* kBattle = R"({"type": "Scene", "objects": [
  {"name": "Battle", "components": [{"type": "Battle", "playerSpawnPoint": "PlayerSpawn",
     "enemySpawnPoint": "EnemySpawn"}]},
  {"name": "Settings", "active": false, "components": [{"type": "UISettings"}]},
  {"name": "PlayerSpawn"},
  {"name": "EnemySpawn", "position": [-6, 0, 0]}]})";

// The small train content of the assembly tests, with its one armed carriage.
constexpr const char* kArmed =
    R"({"isActive": true, "locomotiveID": 1, "carriages": [{"carriageID": 1, "modules": [
    {"index": 0, "key": {"slotType": "Module", "id": 1}}, {"index": 1, "key": {"slotType": "Module", "id": 1}}]}]})";

// Three scenarios of which two are active, so the game's series is "One" at index 0 and "Two" at
// index 1, and the retired entry between them must be passed over. "One" has a single enemy train
// and "Two" has a pair, which lets the recorded enemy count tell them apart.
std::string Scenarios() {
    const std::string armed = kArmed;
    return R"({"type": "ScenarioPresets", "scenarios": [
      {"title": "One", "isActive": true, "playerTrain": )" +
           armed + R"(, "enemyTrains": [)" + armed + R"(]},
      {"title": "Retired", "isActive": false, "playerTrain": )" +
           armed + R"(, "enemyTrains": [)" + armed + R"(]},
      {"title": "Two", "isActive": true, "playerTrain": )" +
           armed + R"(, "enemyTrains": [)" + armed + "," + armed + "]}]}";
}

// Parses a file that holds one JSON document per line. A file that cannot be opened gives an empty
// list, which is how a test sees that nothing was sent; a malformed line throws from the parser.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

class GameFlowTest : public testsupport::EngineFixture {
protected:
    // Prepares everything the game reads at start-up before the first scene loads. The stored
    // progress is read while this runs, so the preference store must already point at the test's
    // own file when the scene comes up, and a test that wants old progress has to save it
    // beforehand.
    void Open(bool runOnStart) {
        const std::filesystem::path source = std::filesystem::path(RAILGUARD_SOURCE_CONTENT_DIR);
        // The train fixture lives in the tests folder next to the source content folder. It is
        // copied first, so the files written below add to it or replace its own.
        content_.CopyFrom(source.parent_path() / "tests/assembly/TrainFixture");
        content_.Write("scenes/Build.json", buildList);
        content_.Write("data/ScenarioPresets.json", Scenarios());
        content_.Write("data/InitialTrain.json",
                       std::string(R"({"type": "InitialTrain", "train": )") + kArmed + "}");
        content_.Write("data/TrainPresets.json",
                       std::string(R"({"type": "TrainPresets", "trains": [)") + kArmed + "]}");
        std::string start = kStart;
        // The 12 is the length of the placeholder RUN_ON_START and has to change along with it.
        start.replace(start.find("RUN_ON_START"), 12, runOnStart ? "true" : "false");
        content_.Write("scenes/Start.json", start);
        content_.Write("scenes/Hangar.json", kHangar);
        content_.Write("scenes/Battle.json", kBattle);
        content_.Write("data/Environment.json", R"({"type": "GameEnvironment", "environment": "Develop"})");
        assets_ = platform::AssetDatabase::Load(content_.Root());
        ASSERT_TRUE(assets_->Ok()) << assets_->Errors().front().ToString();
        engine().Global<platform::PreferenceStore>() = platform::PreferenceStore(prefs());
        engine().Global<platform::EventServices>().UseFolder(data_.Path());
        scenes().SetContent(*assets_);
        // The load is asynchronous, so a few frames have to pass before the manager and its state
        // machine can be expected to exist.
        scenes().LoadSceneAsync(0);
        Frames(5);
        ASSERT_NE(Manager(), nullptr);
        ASSERT_NE(Manager()->StateMachine(), nullptr);
        // The state start-up chose, if any, came up before anybody could listen.
        if (const auto& current = Manager()->StateMachine()->CurrentState()) {
            Record(*current);
        }
        Manager()->StateMachine()->OnStateUpdated.Subscribe(
            [this](VeyTools::SMRoutineState& state) { Record(state); });
    }

    // Notes a battle with its number of enemy trains, such as "battle 2", and a hangar by name. A
    // state of another type leaves no entry, so the expected lists hold only these two kinds.
    void Record(VeyTools::SMRoutineState& state) {
        if (auto* battle = dynamic_cast<railguard::GameState_Battle*>(&state)) {
            states.push_back("battle " + std::to_string(battle->EnemyTrainsData().size()));
        } else if (dynamic_cast<railguard::GameState_Hangar*>(&state)) {
            states.push_back("hangar");
        }
    }

    platform::SceneManager& scenes() { return engine().Global<platform::SceneManager>(); }
    std::filesystem::path prefs() const { return data_.Path() / "prefs.json"; }
    GameManager* Manager() { return GameManager::Instance(); }

    // Steps through the current state's scene change: covered, loaded, uncovered.
    void Settle() {
        // The first test samples the same number of frames one by one and sees the cover gone by
        // the end, so this wait is long enough for the scenes used here.
        Frames(40);
        railguard::Cover* cover = railguard::Cover::Instance();
        ASSERT_NE(cover, nullptr) << "the cover lives with the game manager across loads";
        EXPECT_FALSE(cover->Fader()->GetSceneObject().ActiveSelf());
        EXPECT_FALSE(cover->LoadingScreen()->GetSceneObject().ActiveSelf());
    }

    // Build index 2 is the battle scene in the default build list. The battle is looked up through
    // the current state each time, so a caller should ask again after a scene change and not keep
    // an earlier reference.
    railguard::Battle& CurrentBattle() {
        auto* state =
            dynamic_cast<railguard::GameState_Battle*>(Manager()->StateMachine()->CurrentState().get());
        EXPECT_NE(state, nullptr);
        EXPECT_EQ(scenes().ActiveSceneIndex(), 2);
        railguard::Battle* battle = state ? state->GetBattle() : nullptr;
        EXPECT_NE(battle, nullptr);
        return *battle;
    }

    // Gives null when the game is not in the hangar state or when the controller is not the test's
    // own type, so callers assert on the result before using it.
    FlowTestHangar* CurrentHangar() {
        auto* state =
            dynamic_cast<railguard::GameState_Hangar*>(Manager()->StateMachine()->CurrentState().get());
        EXPECT_NE(state, nullptr);
        EXPECT_EQ(scenes().ActiveSceneIndex(), 1);
        return state ? dynamic_cast<FlowTestHangar*>(state->Hangar()) : nullptr;
    }

    // Opens a second store on the same file, so the check covers what has reached the disk and not
    // what the running game holds in memory. Without an entry the result is a null JSON value,
    // which stands for "nothing saved yet".
    nlohmann::json SavedProgress() {
        platform::PreferenceStore store(prefs());
        return store.HasKey("ScenarioProgress") ? nlohmann::json::parse(store.GetString("ScenarioProgress"))
                                                : nlohmann::json();
    }
    // The stored text repeats the preference key as its outer object, so the expected value has to
    // be wrapped the same way. The index is that of the next scenario: after winning the first of
    // two it is 1, and after the last it is 2, one past the end.
    static nlohmann::json Progress(int index, bool complete, bool hangar) {
        return {{"ScenarioProgress",
                 {{"ScenarioIndex", index}, {"IsComplete", complete}, {"IsHangarUnlocked", hangar}}}};
    }

    // The position in this list is the build index: 0 for the start scene, 1 for the hangar, 2 for
    // the battle. It is a member so that a test can shorten it before Open writes it out.
    std::string buildList =
        R"({"type": "SceneBuildList", "scenes": ["scenes/Start", "scenes/Hangar", "scenes/Battle"]})";
    std::vector<std::string> states;
    testsupport::TempContent content_;
    testsupport::TempFolder data_;
    std::unique_ptr<platform::AssetDatabase> assets_;
};

TEST_F(GameFlowTest, ALostScenarioIsRetriedAWonOneLeadsOnAndTheLastOneOpensTheHangarForFreeMode) {
    Open(false);
    Frames(10);
    EXPECT_TRUE(states.empty()) << "the game waits for the start control";
    EXPECT_TRUE(SavedProgress().is_null());

    Manager()->OnStartControl();
    // What the screen shows frame by frame: the fade to the cover, the loading bar with the
    // load's progress (full once the scene is built), the fade away.
    railguard::Cover* cover = railguard::Cover::Instance();
    ASSERT_NE(cover, nullptr);
    std::vector<std::string> phases;
    std::vector<float> fills;
    // Every frame is reduced to one word from the two active flags, and a word is stored only when
    // it differs from the previous one. However many frames a phase lasts, it appears once, while
    // an overlap of fader and loading screen would appear as "both" and fail the comparison.
    for (int i = 0; i < 40; ++i) {
        Step();
        const bool fading = cover->Fader()->GetSceneObject().ActiveSelf();
        const bool loading = cover->LoadingScreen()->GetSceneObject().ActiveSelf();
        const std::string phase = fading ? (loading ? "both" : "fade") : (loading ? "loading" : "clear");
        if (loading) {
            fills.push_back(cover->LoadingScreen()->fill->FillAmount());
        }
        if (phases.empty() || phases.back() != phase) {
            phases.push_back(phase);
        }
    }
    // The fader shows twice, once on the way to the loading screen and once on the way back to the
    // game.
    EXPECT_EQ(phases, (std::vector<std::string>{"fade", "loading", "fade", "clear"}));
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills.front(), 0.0f);
    EXPECT_EQ(fills.back(), 1.0f);
    railguard::Battle* first = &CurrentBattle();
    EXPECT_EQ(first->ScenarioFlow(), Manager());
    ASSERT_NE(first->PlayerTrain(), nullptr)
        << "the battle was set up and runs: " << ::testing::PrintToString(logCapture.errors);

    // A loss plays the same scenario again, so the next recorded state is another "battle 1". The
    // battle is fetched anew after each wait because the scene change can replace it.
    first->Complete(false);
    Settle();
    EXPECT_TRUE(SavedProgress().is_null()) << "a lost scenario saves nothing";
    CurrentBattle().Complete(true);
    Settle();
    EXPECT_EQ(SavedProgress(), Progress(1, false, false));
    CurrentBattle().Complete(true);
    Settle();
    // Winning the last scenario sets all three values together: the index moves past the end, the
    // series is complete and the hangar is unlocked.
    EXPECT_EQ(SavedProgress(), Progress(2, true, true));

    FlowTestHangar* hangar = CurrentHangar();
    ASSERT_NE(hangar, nullptr);
    EXPECT_EQ(hangar->inits, 1);
    EXPECT_EQ(hangar->train, Manager()->PlayerTrainData());
    // Holding the pointer keeps this train alive through the free battle, so the later check for a
    // different train cannot be fooled by a new one allocated at the same address.
    const std::shared_ptr<railguard::TrainData> edited = hangar->train;

    // Free mode: the battle fights the hangar's train against generated enemies, and either
    // result comes back to a hangar with the initial train built afresh.
    hangar->toBattle.Raise(edited);
    Settle();
    EXPECT_EQ(CurrentBattle().PlayerTrainData(), edited);
    CurrentBattle().Complete(false);
    Settle();
    hangar = CurrentHangar();
    ASSERT_NE(hangar, nullptr);
    EXPECT_NE(hangar->train, edited);
    EXPECT_EQ(SavedProgress(), Progress(2, true, true)) << "free-mode battles save nothing";

    // In order: the first scenario lost, the same one won, the second with its two enemies, the
    // hangar, the free battle with one generated enemy, and the hangar again.
    EXPECT_EQ(states,
              (std::vector<std::string>{"battle 1", "battle 1", "battle 2", "hangar", "battle 1", "hangar"}));

    // Levels are numbered from 1, so scenario index 0 is reported as level 1. The retry after a
    // loss sends its own level_start, which is why level 1 starts twice.
    const std::vector<nlohmann::json> analytics = Lines(data_.Path() / "analytics.jsonl");
    const std::vector<nlohmann::json> expected = {
        nlohmann::json::parse(R"({"event": "level_start", "parameters": {"level": 1}})"),
        nlohmann::json::parse(R"({"event": "level_result", "parameters": {"level_lose": 1}})"),
        nlohmann::json::parse(R"({"event": "level_start", "parameters": {"level": 1}})"),
        nlohmann::json::parse(R"({"event": "level_result", "parameters": {"level_win": 1}})"),
        nlohmann::json::parse(R"({"event": "level_start", "parameters": {"level": 2}})"),
        nlohmann::json::parse(R"({"event": "level_result", "parameters": {"level_win": 2}})"),
    };
    EXPECT_EQ(analytics, expected) << "nothing is sent once the hangar is open";
}

TEST_F(GameFlowTest, RunOnStartOpensTheHangarAndTheScenarioButtonReplaysTheSeriesWithoutAnalytics) {
    Open(true);
    Settle();
    // Opening the hangar at start-up is itself saved as a finished series with the hangar
    // unlocked, although the index is still 0.
    EXPECT_EQ(SavedProgress(), Progress(0, true, true));
    FlowTestHangar* hangar = CurrentHangar();
    ASSERT_NE(hangar, nullptr);

    hangar->toScenario.Raise();
    Settle();
    // Replaying the series clears only the completion flag. The hangar stays unlocked, which sets
    // this state apart from a first run through the scenarios.
    EXPECT_EQ(SavedProgress(), Progress(0, false, true));
    railguard::Battle& battle = CurrentBattle();

    // Leaving through the exit control marks the series complete and goes home.
    battle.OnExit.Raise(battle.PlayerTrainData());
    Settle();
    EXPECT_NE(CurrentHangar(), nullptr);
    // The index is still 0 here, as leaving early completes the series without counting the
    // scenario as won.
    EXPECT_EQ(SavedProgress(), Progress(0, true, true));
    EXPECT_EQ(states, (std::vector<std::string>{"hangar", "battle 1", "hangar"}));
    EXPECT_TRUE(Lines(data_.Path() / "analytics.jsonl").empty());
}

TEST_F(GameFlowTest, EscapeTheBackKeyAPadsStartAndLosingTheWindowFocusOpenTheSceneSettingsAndStopGameTime) {
    Open(false);
    Manager()->OnStartControl();
    Settle();
    auto* settings = scenes().FindObjectOfType<railguard::UISettings>(true);
    ASSERT_NE(settings, nullptr);
    ASSERT_FALSE(settings->GetSceneObject().ActiveSelf());

    auto& input = engine().Global<platform::InputState>();
    for (const platform::Key key : {platform::Key::Escape, platform::Key::Back}) {
        SCOPED_TRACE(static_cast<int>(key));
        // The overlay is hidden and time set running again before each input, so the checks below
        // can pass only because of that input and not because of the one before.
        settings->Hide();
        engine().GetTime().timeScale = 1.0f;
        // Press and release go into separate steps, so the game sees the key held for one frame
        // before it comes up.
        input.QueueKey(key, true);
        Step();
        input.QueueKey(key, false);
        Step();
        EXPECT_TRUE(settings->GetSceneObject().ActiveSelf());
        EXPECT_EQ(engine().GetTime().timeScale, 0.0f);
    }

    settings->Hide();
    engine().GetTime().timeScale = 1.0f;
    // The pad is announced as connected before its button is queued.
    input.QueueGamepad(0, true);
    input.QueueGamepadButton(0, platform::GamepadButton::Start, true);
    Step();
    input.QueueGamepadButton(0, platform::GamepadButton::Start, false);
    Step();
    EXPECT_TRUE(settings->GetSceneObject().ActiveSelf()) << "a game controller's Start";
    EXPECT_EQ(engine().GetTime().timeScale, 0.0f);

    settings->Hide();
    engine().GetTime().timeScale = 1.0f;
    // No step follows this call, so the overlay must be open and time stopped by the time it
    // returns.
    engine().SendApplicationFocus(false);
    EXPECT_TRUE(settings->GetSceneObject().ActiveSelf());
    EXPECT_EQ(engine().GetTime().timeScale, 0.0f);
}

TEST_F(GameFlowTest, ABuildListWithoutTheBattleSceneIsReportedAndTheCoverStillLifts) {
    // Build index 2 no longer exists in this list, so the change to the battle cannot load a
    // scene. The start scene stays active at index 0, and Settle itself checks that the cover has
    // gone.
    buildList = R"({"type": "SceneBuildList", "scenes": ["scenes/Start", "scenes/Hangar"]})";
    Open(false);
    Manager()->OnStartControl();
    Settle();
    EXPECT_TRUE(
        logCapture.HasError("scenes/Build: /scenes lists 2 scenes, so there is no scene of build index 2"));
    EXPECT_EQ(scenes().ActiveSceneIndex(), 0);
}

// A stored progress the game cannot follow, and what the log says about it.
struct BadProgress {
    const char* name;
    const char* stored;
    // Text that must turn up in the error log, chosen to point at the faulty part of the stored
    // entry.
    const char* logged;
};

// GoogleTest calls this when it prints a parameter, so failures show the case name in place of the
// raw bytes of the struct.
void PrintTo(const BadProgress& bad, std::ostream* out) {
    *out << bad.name;
}

// The game flow fixture already derives from the GoogleTest base class, so the parameter comes in
// through WithParamInterface; TestWithParam would bring in that base a second time.
class BadProgressFlowTest : public GameFlowTest, public ::testing::WithParamInterface<BadProgress> {};

TEST_P(BadProgressFlowTest, StartsTheFirstScenarioAndSaysWhatItFound) {
    {
        // The entry has to be on disk before Open, which builds the game's store from the same
        // file. The inner block ends this store first, so the two are not alive together.
        platform::PreferenceStore store(prefs());
        store.SetString("ScenarioProgress", GetParam().stored);
        ASSERT_TRUE(store.Save());
    }
    Open(false);
    EXPECT_TRUE(logCapture.HasError(GetParam().logged)) << ::testing::PrintToString(logCapture.errors);
    Manager()->OnStartControl();
    Settle();
    EXPECT_EQ(Manager()->CurrentScenarioIndex(), 0);
    EXPECT_NE(Manager()->GetCurrentScenario(), nullptr);
    EXPECT_EQ(states, (std::vector<std::string>{"battle 1"})) << "the first scenario has one enemy";

    // Winning it is saved over the bad entry.
    CurrentBattle().Complete(true);
    Settle();
    EXPECT_EQ(SavedProgress(), Progress(1, false, false));
}

// The first entry breaks off in the middle of the JSON, the second has text where a number
// belongs, and the third asks for scenario 7 although only two are active. The retired scenario is
// not counted, hence "past the 2".
INSTANTIATE_TEST_SUITE_P(
    Entries, BadProgressFlowTest,
    ::testing::Values(BadProgress{"NotJson", R"({"ScenarioProgress": {"ScenarioIndex": 1,)",
                                  "ScenarioIndex\": 1,"},
                      BadProgress{"IndexAsText", R"({"ScenarioProgress": {"ScenarioIndex": "one"}})",
                                  "/ScenarioProgress/ScenarioIndex"},
                      BadProgress{"IndexPastTheList", R"({"ScenarioProgress": {"ScenarioIndex": 7}})",
                                  "scenario 7 is past the 2"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
