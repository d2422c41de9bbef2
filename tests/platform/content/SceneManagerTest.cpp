/*
 * Exercises scene loading spread over frames: a load is requested by build index, its objects are
 * built inactive while progress climbs to 0.9, and a later frame swaps the scenes and activates
 * the new one. The fixture writes four scenes and a build list, hands them to the engine's scene
 * manager and steps the engine until a load reports that it is done. Tests cover what a load
 * destroys and keeps, how requests queue, and what remains after a failure. A routine on a
 * surviving object follows a load from inside the engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/content/AssetDatabase.h"
#include "platform/content/ContentTestComponents.h"
#include "platform/content/SceneManager.h"
#include "platform/routine/Waits.h"
#include "support/EngineFixture.h"
#include "support/TempContent.h"

using contenttest::Marker;
using contenttest::Probe;
using platform::SceneLoad;
using platform::SceneManager;
using platform::SceneObject;

namespace {

// Large enough that building cannot finish in one frame; with the controller and one child the
// scene has 152 objects.
constexpr int kBigRoots = 150;

// Lives across loads and drives one, as the game's flow does: asks for the load, then
// checks it once a frame until it is done.
class Loader : public platform::Behaviour {
public:
    // Progress values in the order they were read, one per frame while the load was running.
    std::vector<float> seen;
    // Starts at -2 because -1 is what the manager returns when no scene is active, so an untouched
    // value can be told from a real answer.
    int activeIndexWhenDone = -2;
    bool foundController = false;

    // The component has to sit on an object marked to survive, or the load it waits for would
    // destroy the routine's owner. The final lookups run only once the load is done, when the new
    // scene should already be active.
    platform::Routine Load(int buildIndex) {
        auto& scenes = GetEngine().Global<SceneManager>();
        auto load = scenes.LoadSceneAsync(buildIndex);
        while (!load->IsDone()) {
            seen.push_back(load->Progress());
            // Gives the frame back to the engine; without it the loop would spin forever, as the
            // load advances only when frames run.
            co_await platform::NextFrame();
        }
        activeIndexWhenDone = scenes.ActiveSceneIndex();
        foundController = scenes.FindObjectOfType<Probe>() != nullptr;
    }
};

class SceneManagerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        // The position in this list is the build index used throughout: 0 Start, 1 Big, 2 Hangar,
        // 3 Cracked.
        content_.Write(
            "scenes/Build.json",
            R"({"type": "SceneBuildList", "scenes": ["scenes/Start", "scenes/Big", "scenes/Hangar", "scenes/Cracked"]})");
        // The good object comes first, so it has been built by the time the second one refuses.
        content_.Write("scenes/Cracked.json", R"({"type": "Scene", "objects": [
            {"name": "Fine", "components": [{"type": "TestProbe", "label": "fine"}]},
            {"name": "Broken", "components": [{"type": "TestFragile"}]}]})");
        content_.Write(
            "scenes/Start.json",
            R"({"type": "Scene", "objects": [{"name": "Menu", "components": [{"type": "TestMarker", "value": 1}]}]})");
        // The controller is written first but refers to Item149, the last root, and to a child of
        // Item0. Its references can be resolved only when the other roots exist.
        std::string big = R"({"type": "Scene", "objects": [
            {"name": "Controller", "components": [{"type": "TestProbe", "label": "controller", "speed": 3,
              "target": "Item149", "partner": {"path": "Item0/Child", "component": "TestProbe"}}]})";
        // Every item starts with a comma because the controller precedes it. Only Item0 receives a
        // child; the closing brackets are added when the file is written.
        for (int i = 0; i < kBigRoots; ++i) {
            big +=
                ",{\"name\": \"Item" + std::to_string(i) + "\"" +
                (i == 0
                     ? R"(, "children": [{"name": "Child", "components": [{"type": "TestProbe", "label": "child"}]}])"
                     : "") +
                "}";
        }
        content_.Write("scenes/Big.json", big + "]}");
        content_.Write("scenes/Hangar.json", R"({"type": "Scene", "objects": [
            {"name": "Hangar", "components": [{"type": "TestProbe", "label": "hangar"}]},
            {"name": "Hidden", "active": false, "components": [{"type": "TestMarker", "value": 7}]}]})");
        assets_ = platform::AssetDatabase::Load(content_.Root());
        ASSERT_TRUE(assets_->Ok()) << assets_->Errors().front().ToString();
        // Comes after the check for load errors, and before any test asks for a scene by index.
        scenes().SetContent(*assets_);
        Probe::log = &calls;
    }
    void TearDown() override {
        Probe::log = nullptr;
        contenttest::Fragile::failing = false;
    }

    SceneManager& scenes() { return engine().Global<SceneManager>(); }

    // Steps until the load is done; returns the number of frames it took.
    int Finish(const std::shared_ptr<const SceneLoad>& load) {
        int frames = 0;
        // The limit turns a load that never ends into a failed check instead of a hanging test. A
        // result of 100 can therefore mean that it gave up.
        while (!load->IsDone() && frames < 100) {
            Step();
            ++frames;
        }
        return frames;
    }

    testsupport::TempContent content_;
    std::unique_ptr<platform::AssetDatabase> assets_;
};

}  // namespace

TEST_F(SceneManagerTest, LoadsOverSeveralFramesWithProgressBelowPointNineUntilActivation) {
    EXPECT_EQ(scenes().SceneCount(), 4);
    EXPECT_EQ(scenes().ActiveSceneIndex(), -1);
    auto load = scenes().LoadSceneAsync(1);
    EXPECT_EQ(load->Progress(), 0.0f);
    EXPECT_FALSE(load->IsDone());

    std::vector<float> building;
    int frames = 0;
    // Runs until the scene is built but not yet active. The value is tested again after the step
    // so that only intermediate values are kept; the final 0.9 is checked separately.
    while (load->Progress() < SceneManager::kBuiltProgress && frames++ < 100) {
        Step();
        if (load->Progress() < SceneManager::kBuiltProgress) {
            building.push_back(load->Progress());
        }
        // The search includes inactive objects, so finding none means that the half-built scene is
        // hidden from lookups and not merely switched off. This also holds in the step that
        // reaches 0.9.
        EXPECT_EQ(scenes().FindObjectOfType<Probe>(true), nullptr)
            << "nothing of the new scene is loaded yet";
    }
    ASSERT_GE(building.size(), 1u) << "a scene of 152 objects is built over more than one frame";
    EXPECT_TRUE(std::is_sorted(building.begin(), building.end()));
    EXPECT_GT(building.front(), 0.0f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_TRUE(calls.calls.empty()) << "objects wait, inactive, for activation";

    // Activation takes a frame of its own, in which progress goes from 0.9 to 1 and the active
    // index changes from -1 to 1.
    Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(load->Failed());
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(scenes().ActiveSceneIndex(), 1);
}

TEST_F(SceneManagerTest, ReferencesReachAcrossTheScenesRootsAndAreSetBeforeCreate) {
    Finish(scenes().LoadSceneAsync(1));
    // Two probes are active in this scene, the controller's and the child's; the label check below
    // confirms which one the search returned.
    Probe* controller = scenes().FindObjectOfType<Probe>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->label, "controller");
    ASSERT_TRUE(controller->target);
    EXPECT_EQ(controller->target->GetSceneObject().Name(), "Item149");
    ASSERT_TRUE(controller->partner);
    EXPECT_EQ(controller->partner->label, "child");
    EXPECT_FLOAT_EQ(controller->speedAtCreate, 3.0f);
    EXPECT_TRUE(controller->targetSetAtCreate);
}

TEST_F(SceneManagerTest, ALoadReplacesTheSceneAndKeepsWhatIsMarkedToSurvive) {
    Finish(scenes().LoadSceneAsync(0));
    ASSERT_NE(scenes().FindObjectOfType<Marker>(), nullptr);
    // These handles turn false once their object is destroyed, so they can be tested after the
    // load, when a plain reference would dangle.
    platform::Ref<SceneObject> menu(&scenes().FindObjectOfType<Marker>()->GetSceneObject());
    platform::Ref<SceneObject> runtime(&Make("MadeAtRunTime"));
    SceneObject& manager = Make("Manager");
    SceneObject& holder = Make("Holder");
    SceneObject& cover = Make("Cover", &holder);
    scenes().KeepOnLoad(manager);
    scenes().KeepOnLoad(cover);
    // Holder is not marked and goes with the old scene; left beneath it, cover would be destroyed
    // as well.
    EXPECT_EQ(cover.Parent(), nullptr) << "a survivor is moved to the root";

    const int frames = Finish(scenes().LoadSceneAsync(2));
    // At least one frame to build and one to activate, even for a scene of two objects.
    EXPECT_GE(frames, 2);
    EXPECT_FALSE(menu) << "the old scene's objects are destroyed";
    EXPECT_FALSE(runtime) << "so are objects made while it was loaded";
    EXPECT_TRUE(manager.IsAlive());
    EXPECT_TRUE(cover.IsAlive());
    EXPECT_TRUE(scenes().IsKeptOnLoad(manager));
    EXPECT_EQ(scenes().ActiveSceneIndex(), 2);

    EXPECT_EQ(scenes().FindObjectOfType<Marker>(), nullptr) << "an inactive object is not found by default";
    ASSERT_NE(scenes().FindObjectOfType<Marker>(true), nullptr);
    EXPECT_EQ(scenes().FindObjectOfType<Marker>(true)->value, 7);
    EXPECT_FALSE(scenes().FindObjectOfType<Marker>(true)->GetSceneObject().ActiveSelf());
    // Start has no probe and Hidden holds only a marker, so the new scene's one probe accounts for
    // the whole list.
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"hangar.Create", "hangar.Enable"}));
}

TEST_F(SceneManagerTest, ARoutineOnASurvivorWaitsForTheLoadFrameByFrame) {
    Finish(scenes().LoadSceneAsync(0));
    SceneObject& manager = Make("GameManager");
    scenes().KeepOnLoad(manager);
    Loader& loader = manager.AddComponent<Loader>();
    loader.StartRoutine(loader.Load(1));
    // A fixed number of frames, because the routine and not the test is watching the load here.
    Frames(10);
    ASSERT_GE(loader.seen.size(), 3u) << "building frames, then the frame waiting for activation";
    EXPECT_EQ(loader.seen.front(), 0.0f) << "the first check runs in the frame the load was asked for";
    EXPECT_FLOAT_EQ(loader.seen.back(), 0.9f);
    EXPECT_EQ(loader.activeIndexWhenDone, 1);
    EXPECT_TRUE(loader.foundController);
    EXPECT_TRUE(manager.IsAlive());
}

// Both requests are made before any frame runs. The second must neither replace the first nor
// finish with it: index 0 is active for a while, then index 2.
TEST_F(SceneManagerTest, LoadsAskedForTogetherRunInTurn) {
    auto first = scenes().LoadSceneAsync(0);
    auto second = scenes().LoadSceneAsync(2);
    Finish(first);
    EXPECT_EQ(scenes().ActiveSceneIndex(), 0);
    EXPECT_FALSE(second->IsDone());
    Finish(second);
    EXPECT_EQ(scenes().ActiveSceneIndex(), 2);
    // Hangar has a marker too, but on an inactive object, so the default search finds none once
    // Start's is gone.
    EXPECT_EQ(scenes().FindObjectOfType<Marker>(), nullptr);
}

TEST_F(SceneManagerTest, ASceneThatCannotBeBuiltFailsAndLeavesTheLoadedOneAlone) {
    Finish(scenes().LoadSceneAsync(0));
    Step();
    const auto objectsBefore = engine().ObjectCount();
    // Set after the start scene is in place, so that only the next load is affected.
    contenttest::Fragile::failing = true;
    auto load = scenes().LoadSceneAsync(3);
    Finish(load);
    EXPECT_TRUE(load->Failed());
    EXPECT_EQ(scenes().ActiveSceneIndex(), 0);
    EXPECT_NE(scenes().FindObjectOfType<Marker>(), nullptr) << "the start scene is still loaded";
    EXPECT_TRUE(calls.calls.empty()) << "nothing of the broken scene ever ran";
    Step();
    EXPECT_EQ(engine().ObjectCount(), objectsBefore);
    // The request itself returns normally and the build fails in a later frame, so the cause
    // reaches the log and not the caller.
    EXPECT_TRUE(logCapture.HasError("fragile component refused to build"));
}

TEST_F(SceneManagerTest, BadRequestsFailClearly) {
    // Four scenes give valid indices 0 to 3, so 4 is the first one past the end. Both calls throw
    // at once, without waiting for a frame.
    EXPECT_THROW(scenes().LoadSceneAsync(4), std::out_of_range);
    EXPECT_THROW(scenes().LoadSceneAsync(-1), std::out_of_range);
    testsupport::TempContent empty;
    // The file holds a scene but there is no build list, and without one no index could be given a
    // meaning.
    empty.Write("a.json", R"({"type": "Scene", "objects": []})");
    auto other = platform::AssetDatabase::Load(empty.Root());
    EXPECT_THROW(scenes().SetContent(*other), platform::ContentException);
}
