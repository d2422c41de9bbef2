/*
 * Loads the hangar scene from the shipped content and checks where the train in it comes from. The
 * fixture's constructor sets up the screen, input, sound and content, and LoadHangarScene then
 * steps the engine until the scene has started. Left alone the hangar takes the initial train,
 * after Init it keeps the train it was given, and behind a Cover it stays without one. Taps go in
 * as touches on the screen, so they pass through the real pointer path.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "assembly/Train.h"
#include "assembly/TrainConstructor.h"
#include "data/CarriageData.h"
#include "data/InitialTrain.h"
#include "data/TrainData.h"
#include "hangar/Hangar.h"
#include "platform/audio/AudioSystem.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/SceneLoad.h"
#include "platform/content/SceneManager.h"
#include "platform/input/InputState.h"
#include "platform/input/PointerDispatcher.h"
#include "platform/render/Screen.h"
#include "platform/services/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPointerRaycaster.h"
#include "support/EngineFixture.h"
#include "ui/Cover.h"

namespace {

constexpr int kHangarScene = 1;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The shipped hangar scene on the shipped content, loaded as the game loads it.
class HangarSceneTest : public testsupport::EngineFixture {
protected:
    HangarSceneTest() {
        // The ASSERT macros return from the function they stand in, which a constructor does not
        // allow, so a content error is recorded with ADD_FAILURE and the rest of the set-up is
        // left out.
        if (!Content().Ok()) {
            ADD_FAILURE() << Content().Errors().front().ToString();
            return;
        }
        auto& screen = engine().Global<platform::ScreenState>();
        screen.width = kWidth;
        screen.height = kHeight;
        engine().Global<platform::PointerDispatcher>();
        engine().Global<platform::UiPointerRaycaster>();
        engine().Global<platform::AudioSystem>().SetContentFolder(
            std::filesystem::path(RAILGUARD_SOURCE_CONTENT_DIR) / "sounds");
        // The content has to be in place before LoadHangarScene asks for a scene by its index.
        engine().Global<platform::SceneManager>().SetContent(Content());
    }

    static const platform::AssetDatabase& Content() {
        // Loaded on the first call and then shared by the tests of this process, so the shipped
        // content is read once.
        static const auto database = platform::AssetDatabase::Load(RAILGUARD_SOURCE_CONTENT_DIR);
        return *database;
    }

    // Steps until the scene has started; its hangar, or none.
    railguard::Hangar* LoadHangarScene() {
        auto& scenes = engine().Global<platform::SceneManager>();
        const auto load = scenes.LoadSceneAsync(kHangarScene);
        // The limit of 600 steps turns a load that never ends into a failed expectation instead of
        // a hang. The search below still runs then, so callers check the result for null.
        for (int i = 0; i < 600 && !load->IsDone(); ++i) {
            Step();
        }
        EXPECT_TRUE(load->IsDone());
        return scenes.FindObjectOfType<railguard::Hangar>();
    }

    std::vector<int> Ids(const railguard::TrainData& train) const {
        std::vector<int> ids;
        for (const auto& carriage : train.Carriages()) {
            ids.push_back(carriage->ID());
        }
        return ids;
    }
    std::vector<int> InitialIds() const {
        std::vector<int> ids;
        for (const auto& carriage :
             Content().Get<railguard::InitialTrain>("data/InitialTrain")->GetTrain().Carriages()) {
            ids.push_back(carriage.CarriageID());
        }
        return ids;
    }
    std::string ScreenText(railguard::Hangar& hangar, const std::string& path) const {
        return hangar.UIHangar()
            ->GetTransform()
            .Find(path)
            ->GetSceneObject()
            .GetComponent<platform::Text>()
            ->text;
    }
    // A touch at a point of the screen in canvas units from its bottom centre, as the player
    // makes it; the canvas is 1280 x 720 units on this screen.
    void Tap(glm::vec2 fromBottomCentre) {
        // Only x is shifted, because y already counts from the bottom edge. Tap({0, 192}) touches
        // the screen at (640, 192).
        const glm::vec2 at{kWidth * 0.5f + fromBottomCentre.x, fromBottomCentre.y};
        auto& input = engine().Global<platform::InputState>();
        input.QueueTouch(1, platform::TouchPhase::Began, at);
        // The press gets a frame of its own before the release, so the two phases are seen in
        // separate frames as with a real finger.
        Step();
        input.QueueTouch(1, platform::TouchPhase::Ended, at);
        Step();
    }
};

TEST_F(HangarSceneTest, OnItsOwnTheSceneOpensOnTheInitialTrainAndATapEditsIt) {
    railguard::Hangar* hangar = LoadHangarScene();
    ASSERT_NE(hangar, nullptr);
    Frames(2);
    ASSERT_NE(hangar->CurrentTrain(), nullptr) << "nobody set the hangar up, so the scene did";
    const std::vector<int> initial = InitialIds();
    ASSERT_GE(initial.size(), 2u) << "the edit below takes one of the initial carriages out";
    EXPECT_EQ(Ids(*hangar->CurrentTrain()->Data()), initial);
    EXPECT_EQ(ScreenText(*hangar, "BottomBar/ChangeState/Label"), "Overview carriage");
    EXPECT_EQ(ScreenText(*hangar, "Carriages/Install/Label"), "Uninstall");
    const std::string energyBefore = ScreenText(*hangar, "TopBar/Energy");

    // The carriage at position 0 is selected: the install button uninstalls it.
    Tap({0.0f, 192.0f});
    Frames(30);
    // The expected train is the initial one without its first carriage: ids 4, 7, 2 would become
    // 7, 2. The size check above keeps begin() + 1 in range and leaves at least one carriage.
    const std::vector<int> edited(initial.begin() + 1, initial.end());
    EXPECT_EQ(Ids(*hangar->CurrentTrain()->Data()), edited);
    EXPECT_NE(ScreenText(*hangar, "TopBar/Energy"), energyBefore) << "the energy figure follows the train";

    // Edits last until the game builds the player's train afresh: a new start is the initial train.
    railguard::Hangar* reopened = LoadHangarScene();
    ASSERT_NE(reopened, nullptr);
    Frames(2);
    ASSERT_NE(reopened->CurrentTrain(), nullptr);
    EXPECT_EQ(Ids(*reopened->CurrentTrain()->Data()), initial);
}

TEST_F(HangarSceneTest, WhenTheGameFlowSetsTheHangarUpTheSceneLeavesItsTrainAlone) {
    railguard::Hangar* hangar = LoadHangarScene();
    ASSERT_NE(hangar, nullptr);
    // As the flow does, in the frame the scene starts.
    const auto* constructor =
        engine().Global<platform::SceneManager>().FindObjectOfType<railguard::TrainConstructor>();
    ASSERT_NE(constructor, nullptr);
    auto given = constructor->GetTrainData(
        railguard::Team(1), Content().Get<railguard::InitialTrain>("data/InitialTrain")->GetTrain());
    // Init comes before any further frame is stepped. The test above shows that a hangar left
    // alone has filled itself within two frames.
    hangar->Init(*constructor, given);
    Frames(3);
    ASSERT_NE(hangar->CurrentTrain(), nullptr);
    // Compares shared pointers, so the hangar must show the very object it was given and not an
    // equal copy.
    EXPECT_EQ(hangar->CurrentTrain()->Data(), given);
    EXPECT_EQ(hangar->holder->ChildCount(), 1) << "one train on the stand";
}

TEST_F(HangarSceneTest, BehindTheGameFlowsCoverTheSceneWaitsForTheFlowToSetItUp) {
    platform::SceneObject& game = Make("Game");
    game.AddComponent<railguard::Cover>();
    // The cover is made before the load and has to outlive the scene change, or the new scene
    // would start without one.
    engine().Global<platform::SceneManager>().KeepOnLoad(game);
    railguard::Hangar* hangar = LoadHangarScene();
    ASSERT_NE(hangar, nullptr);
    // Five frames are more than the two after which an uncovered hangar already has its train, so
    // a null here means waiting and not merely being early.
    Frames(5);
    EXPECT_EQ(hangar->CurrentTrain(), nullptr);
}

}  // namespace
