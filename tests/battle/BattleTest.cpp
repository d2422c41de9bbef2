/*
 * Plays battles in stepped game time and checks what happens, in which order and when. Start
 * subscribes to the trains, the state machine and the completion event before it runs the battle.
 * After each frame AdvanceTo compares the banners with those of the frame before. Both sources add
 * to one timed log, which When, ExpectAt and Events read back. Tests that need no time line check
 * the wiring done by Init, the clean-up after an abort or a destroyed controller, and battles that
 * Init refuses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "assembly/TrainCommandRecorder.h"
#include "battle/BattleFixture.h"
#include "battle/BattleState_Fight.h"
#include "battle/BattleState_Prepare.h"
#include "battle/BattleState_Result.h"
#include "battle/BattleState_WaitNextEnemy.h"
#include "battle/EnemyAI.h"
#include "battle/IScenarioFlow.h"
#include "data/ScenarioTemplate.h"
#include "movement/TrainMover.h"
#include "platform/ui/Button.h"
#include "statemachine/StateMachineRoutine.h"
#include "support/CaseName.h"
#include "support/ReadContent.h"
#include "ui/UICommonButton.h"
#include "ui/UIScenario.h"
#include "ui/UIScenarioDescription.h"

using railguard::Train;

namespace {

// A power of two, so that the waits of the time line fall on whole frames.
constexpr double kStep = 1.0 / 32.0;
// Three frames, 3/32 = 0.09375 s: room for an event that is noticed a frame or so late, yet less
// than half of the shortest wait in the sums below, 0.2 s.
constexpr double kTolerance = 3 * kStep;

// Tells the states apart by dynamic type and splits the result by its outcome, so that a test can
// wait for "state Result won". A state of any other type gets its raw type name, which then shows
// up in a failed comparison of the event list.
std::string StateName(const VeyTools::SMRoutineState& state) {
    if (dynamic_cast<const railguard::BattleState_Prepare*>(&state)) {
        return "Prepare";
    }
    if (dynamic_cast<const railguard::BattleState_Fight*>(&state)) {
        return "Fight";
    }
    if (dynamic_cast<const railguard::BattleState_WaitNextEnemy*>(&state)) {
        return "WaitNextEnemy";
    }
    if (const auto* result = dynamic_cast<const railguard::BattleState_Result*>(&state)) {
        return result->IsWin() ? "Result won" : "Result lost";
    }
    return typeid(state).name();
}

// Plays a battle frame by frame and writes down, with the game time, every change of what
// the player sees and of the battle's state.
class BattleTest : public testsupport::BattleFixture {
protected:
    void Start(int enemies) {
        // Init has to come first: the trains and the machine subscribed to below belong to the
        // battle it sets up. Run comes last, since the first state is expected at time 0 and would
        // be missed by a later subscription.
        ASSERT_TRUE(InitBattle(enemies));
        for (const auto& train : battle().EnemyTrains()) {
            enemies_.push_back(train.Get());
            platform::Ref<Train> ref = train;
            train->Mover()->OnChangeState.Subscribe([this, ref](railguard::TrainMoverState state) {
                // A beaten train is left out, so a change to Moving after its defeat adds no entry
                // and does not shift the n-th "enemy moving".
                if (state == railguard::TrainMoverState::Moving && !ref->IsIncompetent()) {
                    Note("enemy moving");
                }
            });
        }
        battle().StateMachine()->OnStateUpdated.Subscribe(
            [this](VeyTools::SMRoutineState& state) { Note("state " + StateName(state)); });
        battle().OnComplete.Subscribe([this](bool isWin, std::shared_ptr<railguard::TrainData> data) {
            Note(isWin ? "complete won" : "complete lost");
            // Compares the pointers: completion has to hand on the very data object of the
            // player's train, not an equal one.
            EXPECT_EQ(data, battle().PlayerTrainData());
        });
        battle().Run();
    }

    // Stamps the event with now_, which AdvanceTo raises before it steps. Whatever a frame raises
    // therefore carries the time of that frame's end.
    void Note(std::string event) { events_.emplace_back(now_, std::move(event)); }

    // Notes only differences from the last look, so a banner that comes and goes within one frame
    // is not seen. A hidden holder counts as "off" whatever its label says, and a text replaced
    // while shown, "3" by "2", makes one event without an "off" between. Called after the step, it
    // logs banners behind the state changes of the same frame.
    void Observe() {
        auto shown = [](const platform::Ref<platform::SceneObject>& o) { return o && o->ActiveSelf(); };
        const bool warning = shown(messages().warningHolder);
        const std::string wave = shown(messages().waveHolder) ? messages().waveLabel->text : "off";
        const std::string message = shown(messages().messageHolder) ? messages().messageLabel->text : "off";
        if (warning != warning_) {
            Note(warning ? "warning on" : "warning off");
        }
        if (wave != wave_) {
            Note("wave " + wave);
        }
        if (message != message_) {
            Note("message " + message);
        }
        warning_ = warning;
        wave_ = wave;
        message_ = message;
    }

    // Takes a point in game time, not a duration; one already reached runs no frame. From 0 to 9.0
    // it runs 288 frames, while 9.01 ends on the next whole frame, 9.03125. The 1e-9 keeps a
    // rounding error in the target from costing an extra frame.
    void AdvanceTo(double until) {
        while (now_ < until - 1e-9) {
            now_ += kStep;
            Step(static_cast<float>(kStep));
            Observe();
        }
    }

    // The time of the n-th (from 0) such event, none when it did not happen.
    std::optional<double> When(const std::string& event, int n = 0) const {
        for (const auto& [time, what] : events_) {
            // The count goes down only on a matching name, because && skips the right side
            // otherwise. With n = 1 the first match sees 1 and passes, leaving 0; the second match
            // returns its time.
            if (what == event && n-- == 0) {
                return time;
            }
        }
        return std::nullopt;
    }

    void ExpectAt(const std::string& event, double time, int n = 0) {
        const std::optional<double> at = When(event, n);
        // Stops here when the event is missing, so that the empty optional is not read below and
        // the failure names the event.
        ASSERT_TRUE(at) << event << " #" << n << " never happened";
        EXPECT_NEAR(*at, time, kTolerance) << event << " #" << n;
    }

    // Drops the times, so a test can compare the order exactly; an extra or repeated event fails
    // as surely as a missing one.
    std::vector<std::string> Events() const {
        std::vector<std::string> result;
        for (const auto& [time, what] : events_) {
            result.push_back(what);
        }
        return result;
    }

    // Game time since the start of the test, moved on by AdvanceTo alone. Frames run directly
    // through Step or Frames do not count, and events raised in them keep the old time.
    double now_ = 0.0;
    // In order of occurrence, which the counting in When relies on.
    std::vector<std::pair<double, std::string>> events_;
    // In the order of the battle's own list, so index 0 is the enemy that arrives first.
    std::vector<Train*> enemies_;
    // What the last look saw. The start values stand for an empty display, so the first frame logs
    // nothing unless something is shown.
    bool warning_ = false;
    std::string wave_ = "off";
    std::string message_ = "off";
};

TEST_F(BattleTest, TwoWavesAreFoughtToAWinOnTheirTimeLine) {
    Start(2);
    Train& player = *battle().PlayerTrain();
    EXPECT_EQ(battle().MaxWaves(), 2);
    EXPECT_EQ(top().wavesCounter->text, "WAVE 1/2");
    EXPECT_TRUE(top().wavesCounter->GetSceneObject().ActiveSelf());
    EXPECT_EQ(energy().labelValue->text, "0/100");  // the train resets its energy when built
    for (Train* enemy : enemies_) {
        EXPECT_FALSE(enemy->GetSceneObject().ActiveSelf());
        EXPECT_FALSE(enemy->GetSceneObject().GetComponent<railguard::EnemyAI>()->IsActive());
    }

    // The first enemy is placed ahead on the left the moment it is shown.
    while (!enemies_[0]->GetSceneObject().ActiveSelf() && now_ < 10.0) {
        // Goes on by single frames so that the offset below is measured in the first frame that
        // shows the enemy. The limit of 10 seconds ends the loop if it never appears.
        AdvanceTo(now_ + kStep);
    }
    const glm::vec3 offset = enemies_[0]->GetTransform().Position() - player.GetTransform().Position();
    EXPECT_FLOAT_EQ(offset.x, -10.0f);
    // At the closing speed of 8 used below, one frame changes the gap by 8/32 = 0.25, which the
    // tolerance of 0.3 just allows.
    EXPECT_NEAR(offset.z, enemies_[0]->Length() + 5.0f, 0.3f);
    EXPECT_EQ(enemies_[0]->Mover()->CurrentState(), railguard::TrainMoverState::Adjusting);

    AdvanceTo(9.0);
    EXPECT_TRUE(camera().GetSceneObject().ActiveSelf());
    EXPECT_EQ(camera().VirtualCamera()->LookAtTarget(), enemies_[0]->LookPoint());
    EXPECT_EQ(camera().LookAtOffset(), glm::vec3(0.0f, 0.0f, -2.0f));
    // These trains take longer than the wave banner to meet.
    ASSERT_GT((enemies_[0]->Length() + 5.0) / 8.0, 1.0);
    // By the sums below the fight starts at 3.5 + (length + 5) / 8 + 3 for a late meeting, so it
    // has begun by 9.0 for trains up to a length of 15.
    ASSERT_TRUE(When("state Fight"));
    EXPECT_TRUE(enemies_[0]->GetSceneObject().GetComponent<railguard::EnemyAI>()->IsActive());
    DestroyModules(*enemies_[0]);
    // The kill happens between two frames, so the times that follow are counted from the last
    // frame run before it.
    const double firstKill = now_;
    AdvanceTo(firstKill + 9.0);
    ASSERT_TRUE(When("state Fight", 1));
    EXPECT_EQ(camera().VirtualCamera()->LookAtTarget(), enemies_[1]->LookPoint());
    const double secondKill = *When("state Fight", 1) + 1.0;
    AdvanceTo(secondKill);
    DestroyModules(*enemies_[1]);
    AdvanceTo(secondKill + 5.0);
    // With no enemy left the camera is back on the player's train, with the same offset that Init
    // gives it.
    EXPECT_EQ(camera().VirtualCamera()->LookAtTarget(), player.LookPoint());
    EXPECT_EQ(camera().LookAtOffset(), glm::vec3(-10.0f, 0.0f, 0.0f));

    // The banner hidden at the end of the countdown is seen at the end of the frame in
    // which the fight begins.
    const std::vector<std::string> expected = {
        "state Prepare", "warning on", "warning off", "wave WAVE 1", "wave off", "enemy moving", "message 3",
        "message 2", "message 1", "state Fight", "message off",
        // The first enemy is beaten.
        "state WaitNextEnemy", "wave WAVE 2", "wave off", "enemy moving", "message 3", "message 2",
        "message 1", "state Fight", "message off",
        // The last one is.
        "state Result won", "message WIN", "complete won"};
    EXPECT_EQ(Events(), expected);

    ExpectAt("state Prepare", 0.0);
    ExpectAt("warning on", 1.0);
    ExpectAt("warning off", 3.0);
    ExpectAt("wave WAVE 1", 3.5);
    ExpectAt("wave off", 4.5);
    // The arrival meets the player's train at a closing speed of twice the start speed.
    const double firstMeeting = 3.5 + (enemies_[0]->Length() + 5.0) / 8.0;
    ExpectAt("enemy moving", firstMeeting);
    // The countdown waits for the later of two things: 1.5 s after the enemy's appearance at 3.5,
    // or the meeting. A length of 6 meets at 4.875 and counts from 5.0; a length of 10 meets at
    // 5.375 and counts from there.
    const double firstCountdown = std::max(5.0, firstMeeting);
    ExpectAt("message 3", firstCountdown);
    ExpectAt("message 2", firstCountdown + 1.0);
    ExpectAt("message 1", firstCountdown + 2.0);
    ExpectAt("state Fight", firstCountdown + 3.0);

    ExpectAt("state WaitNextEnemy", firstKill);
    // One living carriage to finish off (0.2 s) between the waits of 1 and 2.5 seconds; the
    // next train is placed by the beaten one's length.
    const double secondArrival = firstKill + 1.0 + 0.2 + 2.5;
    ExpectAt("wave WAVE 2", secondArrival);
    // Index 1, since the first wave has already logged a "wave off"; "wave WAVE 2" above is unique
    // and needs none.
    ExpectAt("wave off", secondArrival + 1.0, 1);
    const double secondMeeting = secondArrival + (enemies_[0]->Length() + 5.0) / 8.0;
    ExpectAt("enemy moving", secondMeeting, 1);
    const double secondCountdown = std::max(secondArrival + 1.5, secondMeeting);
    ExpectAt("message 3", secondCountdown, 1);
    ExpectAt("state Fight", secondCountdown + 3.0, 1);

    ExpectAt("state Result won", secondKill);
    // 3.2 s after the kill, so the 5 s run after it are enough to see the completion.
    ExpectAt("complete won", secondKill + 1.0 + 0.2 + 2.0);

    // Both beaten trains were finished off and stopped; the first one left with its state.
    for (Train* enemy : enemies_) {
        EXPECT_TRUE(enemy->Carriages().front()->unit->IsDead());
        EXPECT_EQ(enemy->Mover()->CurrentState(), railguard::TrainMoverState::Idle);
    }
    EXPECT_FALSE(enemies_[0]->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(enemies_[1]->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(player.Carriages().front()->unit->IsDead());

    // The player's guns: started, then fighting in each fight and standing down after it.
    auto* guns = player.Carriages()
                     .front()
                     ->GetModuleAt(0)
                     ->GetSceneObject()
                     .GetComponent<testsupport::TrainCommandRecorder>();
    EXPECT_EQ(guns->commands, (std::vector<std::string>{"Run", "Fight", "Idle", "Fight", "Idle"}));
    EXPECT_EQ(guns->enemyTrain, nullptr);

    EXPECT_EQ(battle().CurrentWave(), 2);
    EXPECT_EQ(top().wavesCounter->text, "WAVE 2/2");
    // The clock runs through the waits, the fights and the result alike: it equals the whole game
    // time cut to full seconds, so 17.9 reads 17.
    EXPECT_EQ(battle().Seconds(), static_cast<int>(now_));
    EXPECT_EQ(top().timer->text, railguard::UIBattle::ClockText(battle().Seconds()));
    EXPECT_EQ(messages().messageLabel->text, "WIN");
}

struct BeatenCase {
    std::string name;
    int enemies;
    // Game times at which the first enemy's, then the player's modules are destroyed
    // (negative: never).
    double enemyKill;
    double playerKill;
    bool isWin;
    // The fight that ends as soon as it begins (from 0).
    int instantFight;
};

// Adds only the parameter; the log, the time helpers and Start come from the battle fixture.
class BeatenBeforeTheFightTest : public BattleTest, public ::testing::WithParamInterface<BeatenCase> {};

// A train beaten while no fight listens has reported it once and for all; the next fight
// still ends, at once, with the right result.
TEST_P(BeatenBeforeTheFightTest, TheFightEndsAtOnce) {
    const BeatenCase& c = GetParam();
    Start(c.enemies);
    Train& player = *battle().PlayerTrain();
    Train* first = enemies_[0];
    // Limited to 60 game seconds, so a battle that hangs fails at the check below instead of
    // looping forever.
    while (now_ < 60.0 && !When("complete won") && !When("complete lost")) {
        AdvanceTo(now_ + kStep);
        // True in one frame only, the one less than half a frame away: 4.0 is met at frame 128. A
        // negative time never matches, because now_ is already positive here.
        if (std::abs(now_ - c.enemyKill) < kStep / 2) {
            DestroyModules(*first);
        }
        if (std::abs(now_ - c.playerKill) < kStep / 2) {
            DestroyModules(player);
            // The defeat has to register at once, before the fight that should notice it has
            // begun.
            ASSERT_TRUE(player.IsIncompetent());
        }
    }
    ASSERT_TRUE(When(c.isWin ? "complete won" : "complete lost")) << "the battle never ended";
    // With one enemy the instant fight is number 0. In the case with two, the first enemy falls at
    // 9.0 during fight 0, and the player at 10.5, before the second enemy's arrival at about 12.7;
    // so fight 1 is the one that ends at once.
    const std::optional<double> fight = When("state Fight", c.instantFight);
    ASSERT_TRUE(fight);
    ExpectAt(c.isWin ? "state Result won" : "state Result lost", *fight);
    EXPECT_EQ(messages().messageLabel->text, c.isWin ? "WIN" : "LOSE");
    // The instant fight is also the last: no later one may start after the result.
    EXPECT_FALSE(When("state Fight", c.instantFight + 1));
}

// The kill times are chosen to fall outside a fight. At 2.0 the warning is still up (1.0 to 3.0);
// at 4.0 the enemy, shown at 3.5, is on its way, and the countdown cannot start before 5.0.
INSTANTIATE_TEST_SUITE_P(
    Cases, BeatenBeforeTheFightTest,
    ::testing::Values(BeatenCase{"PlayerBeatenDuringThePreparation", 1, -1.0, 2.0, false, 0},
                      BeatenCase{"EnemyBeatenOnItsWayIn", 1, 4.0, -1.0, true, 0},
                      // A missile in flight finishes the player's train off after its fight.
                      BeatenCase{"PlayerBeatenBetweenFights", 2, 9.0, 10.5, false, 1}),
    testsupport::ByName());

// Stands where the game manager will: a scenario battle with a briefing, recording what
// the scenario controls ask of it.
class ScenarioFlowRecorder : public platform::Component, public railguard::IScenarioFlow {
public:
    template <class V>
    void VisitFields(V&) {}
    bool ScenariosIsComplete() const override { return false; }
    // Gives out a bare pointer and keeps the ownership, so the template lives exactly as long as
    // this component.
    const railguard::ScenarioTemplate* GetCurrentScenario() const override { return scenario.get(); }
    // Only writes the request down; the battle itself is not ended by it.
    void CompleteBattle(bool isWin) override { calls.push_back(isWin ? "complete won" : "complete lost"); }
    void StartCurrentScenario() override { calls.push_back("restart"); }
    bool IsExitOffered() const override { return false; }

    std::unique_ptr<railguard::ScenarioTemplate> scenario =
        testsupport::ReadContent<railguard::ScenarioTemplate>(
            R"({"title": "First run", "description": "Hold the line.", "showDescription": true})");
    std::vector<std::string> calls;
};

TEST_F(BattleTest, AScenarioBattleShowsItsControlsAndStopsTimeForTheBriefing) {
    // Puts both button components on one child object and links them by hand. As a child, the
    // button is hidden together with its parent.
    auto button = [this](const char* name, platform::SceneObject& parent) {
        auto& object = Make(name, &parent);
        auto& common = object.AddComponent<railguard::UICommonButton>();
        common.button = &object.AddComponent<platform::Button>();
        return &common;
    };
    auto& controlsObject = Make("Scenario");
    auto& controls = controlsObject.AddComponent<railguard::UIScenario>();
    controls.nextScenarioButton = button("Next", controlsObject);
    controls.restartScenarioButton = button("Restart", controlsObject);
    auto& panelObject = Make("Briefing");
    auto& panel = panelObject.AddComponent<railguard::UIScenarioDescription>();
    panel.titleText = &Make("Title", &panelObject).AddComponent<platform::Text>();
    panel.descriptionText = &Make("Description", &panelObject).AddComponent<platform::Text>();
    panel.confirmButton = button("Confirm", panelObject);
    battle().uiScenario = &controls;
    battle().uiScenarioDescription = &panel;
    auto& flow = Make("Game").AddComponent<ScenarioFlowRecorder>();
    // The controls, the panel and the flow are all in place before Start, which initialises and
    // runs the battle.
    battle().SetScenarioFlow(&flow);

    Start(1);
    EXPECT_FALSE(controlsObject.ActiveSelf());
    EXPECT_FALSE(panelObject.ActiveSelf());
    // Stops in the first frame that shows the panel, so now_ is the moment of its appearance.
    while (!panelObject.ActiveSelf() && now_ < 20.0) {
        AdvanceTo(now_ + kStep);
    }
    ASSERT_TRUE(panelObject.ActiveSelf());
    // A second after the enemy has met the player's train.
    EXPECT_NEAR(now_, *When("enemy moving") + 1.0, kTolerance);
    EXPECT_TRUE(controlsObject.ActiveSelf());
    EXPECT_EQ(panel.titleText->text, "First run");
    EXPECT_EQ(panel.descriptionText->text, "Hold the line.");
    EXPECT_FLOAT_EQ(engine().GetTime().timeScale, 0.0f);
    const int seconds = battle().Seconds();
    Frames(100);  // game time stands still: no countdown, no clock
    EXPECT_FALSE(When("message 3"));
    EXPECT_EQ(battle().Seconds(), seconds);

    panel.confirmButton->button->PointerClick();
    // The 100 frames above did not move now_, just as game time stood still at scale 0. The
    // countdown is therefore expected right at the click.
    const double confirmed = now_;
    AdvanceTo(now_ + 4.0);
    EXPECT_FALSE(panelObject.ActiveSelf());
    EXPECT_FLOAT_EQ(engine().GetTime().timeScale, 1.0f);
    ExpectAt("message 3", confirmed);
    ExpectAt("state Fight", confirmed + 3.0);

    // The buttons pass the wish on to the flow: "next" reports a won battle, although this fight
    // is still undecided.
    controls.nextScenarioButton->button->PointerClick();
    controls.restartScenarioButton->button->PointerClick();
    EXPECT_EQ(flow.calls, (std::vector<std::string>{"complete won", "restart"}));
}

// The battle is never run and the test steps no frame itself, so all of this has to hold as soon
// as Init returns.
TEST_F(BattleTest, InitWiresTheCameraTheSceneryTheSpeedButtonsAndTheDrag) {
    ASSERT_TRUE(InitBattle(1));
    Train& player = *battle().PlayerTrain();
    EXPECT_FALSE(camera().GetSceneObject().ActiveSelf());
    EXPECT_EQ(camera().VirtualCamera()->FollowTarget(), &player.GetTransform());
    EXPECT_EQ(camera().VirtualCamera()->LookAtTarget(), player.LookPoint());
    EXPECT_EQ(camera().LookAtOffset(), glm::vec3(-10.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(camera().CameraMover()->endPoint, player.Length());
    EXPECT_EQ(battle().environmentLoader->GetTransform().Parent(), &player.GetTransform());
    EXPECT_FALSE(top().wavesCounter->GetSceneObject().ActiveSelf());  // one wave shows no counter
    EXPECT_EQ(top().timer->text, "00:00");

    battle().drag->OnDragging.Raise(glm::vec2(7.0f, 3.0f));
    EXPECT_FLOAT_EQ(camera().CameraMover()->DeltaX(), 7.0f);

    // Starts from Moving, the state to which releasing either button has to return the train.
    player.Mover()->Move();
    const platform::PointerEventData press;
    movement().buttonSpeedUp->OnPointerDown(press);
    EXPECT_EQ(player.Mover()->CurrentState(), railguard::TrainMoverState::Accelerating);
    movement().buttonSpeedUp->OnPointerUp(press);
    EXPECT_EQ(player.Mover()->CurrentState(), railguard::TrainMoverState::Moving);
    movement().buttonSpeedDown->OnPointerDown(press);
    EXPECT_EQ(player.Mover()->CurrentState(), railguard::TrainMoverState::Decelerating);
    movement().buttonSpeedDown->OnPointerUp(press);
    EXPECT_EQ(player.Mover()->CurrentState(), railguard::TrainMoverState::Moving);

    // The drag is left when the controller is switched off.
    battle().SetEnabled(false);
    EXPECT_FALSE(battle().drag->OnDragging.HasSubscribers());
}

// The battle game state leaves mid-fight by aborting the machine; a scene load destroys the
// controller under its routines. Neither leaves anything listening.
TEST_F(BattleTest, AbortedOrDestroyedMidBattleNothingRunsOn) {
    Start(2);
    // At 9.0 the first fight is on, so the machine is aborted while the fight is listening to both
    // trains.
    AdvanceTo(9.0);
    ASSERT_TRUE(When("state Fight"));
    battle().Clear();
    battle().StateMachine()->Abort();
    EXPECT_FALSE(battle().PlayerTrain()->OnIncompetent.HasSubscribers());
    EXPECT_FALSE(enemies_[0]->OnIncompetent.HasSubscribers());
    DestroyModules(*enemies_[0]);
    AdvanceTo(20.0);
    // "message off" belongs to the start of the fight. Had the abort left a listener, beating the
    // enemy would have added "state WaitNextEnemy" within these 11 seconds.
    EXPECT_EQ(Events().back(), "message off");
    EXPECT_EQ(messages().messageLabel->GetSceneObject().Parent()->ActiveSelf(), false);

    // Fetched beforehand, because battle() must not be used once its object is destroyed.
    Train* player = battle().PlayerTrain();
    // The display went with the controller: the frames run unobserved from here.
    engine().Destroy(battle().GetSceneObject());
    Frames(160, static_cast<float>(kStep));
    // Beats the player's train after the controller is gone: a subscription left behind would now
    // call into a destroyed object.
    DestroyModules(*player);
    Frames(32, static_cast<float>(kStep));
}

TEST_F(BattleTest, DestroyedDuringItsPreparationItLeavesTheTrainsAlone) {
    Start(1);
    // Between the enemy's appearance at 3.5 and the earliest countdown at 5.0, so the preparation
    // is under way.
    AdvanceTo(4.0);
    Train* enemy = enemies_[0];
    engine().Destroy(battle().GetSceneObject());
    // 192 frames are 6 seconds, which brings game time to 10, past the point where the fight would
    // have begun.
    Frames(192, static_cast<float>(kStep));
    EXPECT_FALSE(When("state Fight"));
    // The arriving train still finishes its own adjustment.
    EXPECT_EQ(enemy->Mover()->CurrentState(), railguard::TrainMoverState::Moving);
    DestroyModules(*enemy);
    engine().Destroy(enemy->GetSceneObject());
    Frames(32, static_cast<float>(kStep));
}

TEST_F(BattleTest, AnEmptyEnemyQueueIsRefusedWithAnErrorAndAResult) {
    const std::size_t objects = engine().ObjectCount();
    EXPECT_FALSE(battle().Init(constructor(), Data(testsupport::kArmedTrain, 1), {}));
    EXPECT_TRUE(logCapture.HasError("no enemy train to fight"));
    // Unchanged without a frame in between: the refusal comes before any train is built.
    EXPECT_EQ(engine().ObjectCount(), objects);
    std::vector<bool> results;
    battle().OnComplete.Subscribe(
        [&](bool isWin, std::shared_ptr<railguard::TrainData>) { results.push_back(isWin); });
    // A refused battle can still be run. It reports a defeat within the call itself, so whoever
    // waits for the completion gets an answer, and the frames below show that it comes only once.
    battle().Run();
    EXPECT_EQ(results, std::vector<bool>{false});
    Frames(10);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(battle().StateMachine()->IsRun());
}

TEST_F(BattleTest, AnEnemyTrainThatCannotBeBuiltIsRefusedAndNothingIsLeftBuilt) {
    const std::size_t objects = engine().ObjectCount();
    std::deque<std::shared_ptr<railguard::TrainData>> queue;
    // The first enemy is sound and the second, without carriages, is not, so the refusal may come
    // when other trains already stand and have to be removed again.
    queue.push_back(Data(testsupport::kArmedTrain, 2));
    queue.push_back(Data(R"({"locomotiveID": 2, "carriages": []})", 2));
    EXPECT_FALSE(battle().Init(constructor(), Data(testsupport::kArmedTrain, 1), std::move(queue)));
    EXPECT_TRUE(logCapture.HasError("cannot be built"));
    // Unlike with the empty queue, the objects are counted a frame later, to let the removal of
    // trains already built take effect.
    Step();
    EXPECT_EQ(engine().ObjectCount(), objects);
    EXPECT_EQ(battle().PlayerTrain(), nullptr);
}

}  // namespace
