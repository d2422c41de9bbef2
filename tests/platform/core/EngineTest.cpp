/*
 * Pins down which engine counts as current, in what order its systems run and what it reports at
 * shutdown. The current engine is tracked per thread: the newest live one, except that an engine
 * being destroyed is current while its components tear down. Systems are called phase by phase,
 * sorted by their order value. In Debug builds, objects and event subscriptions that outlive the
 * last engine are counted in a warning.
 */
#include <gtest/gtest.h>

#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SystemOrder.h"
#include "support/LogCapture.h"

using platform::Engine;

namespace {

// Engines are destroyed here from the oldest up, not in reverse order of creation. Ending one that
// is not the newest must leave the current engine as it is, and ending the last leaves none.
TEST(EngineTest, EnginesEndingOutOfOrderLeaveTheNewestLiveOneCurrent) {
    auto older = std::make_unique<Engine>();
    auto newer = std::make_unique<Engine>();  // a restart builds the new engine first
    older.reset();
    ASSERT_TRUE(Engine::HasCurrent());
    EXPECT_EQ(&Engine::Current(), newer.get());

    auto third = std::make_unique<Engine>();
    newer.reset();
    EXPECT_EQ(&Engine::Current(), third.get());
    third.reset();
    EXPECT_FALSE(Engine::HasCurrent());
}

// Components tearing down with an engine that is not the newest still find their own.
class CurrentWatcher : public platform::Behaviour {
public:
    // Points to a variable in the test, because the component is gone by the time the result is
    // read.
    Engine** seen = nullptr;
    void OnDestroy() override { *seen = &Engine::Current(); }
};

TEST(EngineTest, AnEngineTearingDownIsCurrentMeanwhile) {
    Engine* seen = nullptr;
    auto older = std::make_unique<Engine>();
    older->CreateObject().AddComponent<CurrentWatcher>().seen = &seen;
    Engine newer;
    // Saved beforehand, as the pointer is null after the reset. It is only compared, never
    // followed.
    Engine* const olderAddress = older.get();
    older.reset();
    EXPECT_EQ(seen, olderAddress);
    EXPECT_EQ(&Engine::Current(), &newer);
}

TEST(EngineTest, EachThreadSeesItsOwnEngine) {
    constexpr int kThreads = 2;
    // The first latch holds the threads until both engines exist. The second keeps either engine
    // from being destroyed before both have been checked; without it the overlap would depend on
    // timing.
    std::latch built(kThreads);
    std::latch checked(kThreads);
    bool ownCurrent[kThreads] = {};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            Engine engine(static_cast<std::uint32_t>(i));
            built.arrive_and_wait();  // both engines live at once
            // Each thread writes its own element and the main thread reads them after joining, so
            // no lock is needed.
            ownCurrent[i] = &Engine::Current() == &engine;
            checked.arrive_and_wait();
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    EXPECT_TRUE(ownCurrent[0]);
    EXPECT_TRUE(ownCurrent[1]);
    EXPECT_FALSE(Engine::HasCurrent()) << "no engine was made on this thread";
}

class RecordingSystem : public platform::EngineSystem {
public:
    // The log is held by reference so that several systems write into one list, which must outlive
    // them.
    RecordingSystem(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void BeginFrame() override { log_.push_back(name_ + ".begin"); }
    void Render() override { log_.push_back(name_ + ".render"); }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

// Systems are added as render, pointers, render2, input, input. Sorting gives input, pointers,
// render, render2: equal orders keep the sequence in which they were added, and the repeated input
// runs once. BeginFrame finishes for all four before the first Render.
TEST(EngineTest, SystemsRunInTheirOrderWhateverOrderTheyWereAddedIn) {
    std::vector<std::string> log;
    Engine engine;
    RecordingSystem render("render", log);
    RecordingSystem pointers("pointers", log);
    RecordingSystem input("input", log);
    RecordingSystem secondRender("render2", log);
    engine.AddSystem(render, platform::SystemOrder::Render);
    engine.AddSystem(pointers, platform::SystemOrder::Pointers);
    engine.AddSystem(secondRender, platform::SystemOrder::Render);
    engine.AddSystem(input, platform::SystemOrder::Input);
    engine.AddSystem(input, platform::SystemOrder::Input);  // once is enough
    engine.Step(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"input.begin", "pointers.begin", "render.begin", "render2.begin",
                                             "input.render", "pointers.render", "render.render",
                                             "render2.render"}));
}

// A system taken out during a phase is not called later in it: it may be on its way out.
TEST(EngineTest, ASystemRemovedDuringAPhaseIsNotCalledInIt) {
    std::vector<std::string> log;
    Engine engine;
    RecordingSystem second("second", log);
    struct Remover : platform::EngineSystem {
        Engine* engine = nullptr;
        EngineSystem* victim = nullptr;
        // Changes the engine's list of systems while the engine is going through it. The remover
        // has the earlier order, so its victim has not been called yet.
        void BeginFrame() override { engine->RemoveSystem(*victim); }
    } remover;
    remover.engine = &engine;
    remover.victim = &second;
    engine.AddSystem(remover, platform::SystemOrder::Input);
    engine.AddSystem(second, platform::SystemOrder::Scenes);
    engine.Step(0.01f);
    // Neither begin nor render was logged, so the removal holds for the later phase as well.
    EXPECT_TRUE(log.empty());
}

struct Subscriber : platform::Behaviour {
    void OnValue(int) {}
};

TEST(EngineTest, InDebugTheLastEngineToEndReportsWhatOutlivedIt) {
#ifdef NDEBUG
    // Leaves the test at once, so nothing below runs in a build with NDEBUG.
    GTEST_SKIP() << "the report is made in Debug builds only";
#endif
    testsupport::LogCapture log;
    platform::Event<int> external;  // outlives the engine, as shared game data does
    {
        Engine engine;
        auto& subscriber = engine.CreateObject("Listener").AddComponent<Subscriber>();
        external.Subscribe(&subscriber, &Subscriber::OnValue);
        external.Subscribe(&subscriber, &Subscriber::OnValue);
        // Subscribed twice and removed once: a single removal takes away one entry, which leaves
        // the 1 in the warning. The listener is destroyed with its engine, hence 0 objects.
        external.Unsubscribe(&subscriber, &Subscriber::OnValue);
    }
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("0 engine objects and 1 event subscriptions still alive"),
              std::string::npos)
        << log.warnings[0];

    log.warnings.clear();
    // Declared outside the block so that it is still alive when the engine ends and the count is
    // made.
    std::unique_ptr<Subscriber> stray;  // an engine object no engine owns
    {
        Engine engine;
        engine.CreateObject("Clean").AddComponent<Subscriber>();
        stray = std::make_unique<Subscriber>();
    }
    ASSERT_EQ(log.warnings.size(), 1u);
    // The event has not been cleared yet, so 0 subscriptions also shows that the first engine's
    // leftover is not reported again.
    EXPECT_NE(log.warnings[0].find("1 engine objects and 0 event subscriptions"), std::string::npos)
        << log.warnings[0];

    log.warnings.clear();
    // With both leftovers removed, a further engine has to end without a warning; this guards
    // against false reports.
    stray.reset();
    external.Clear();
    {
        Engine engine;
        engine.CreateObject("Clean").AddComponent<Subscriber>();
    }
    EXPECT_TRUE(log.warnings.empty());
}

}  // namespace
