/*
 * Checks how the AI of an enemy train matches the player's speed and uses its abilities, with two
 * trains and no battle around them. The fixture builds both trains, and each test sets positions,
 * energy and abilities by hand. Movement is mostly tested by calling the decision directly,
 * abilities by stepping frames. Abilities have to hang under the enemy train before the AI is
 * initialised, and the AI acts by itself only once it is set active.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abilities/AbilityHandler.h"
#include "assembly/Train.h"
#include "assembly/TrainFixture.h"
#include "battle/EnemyAI.h"
#include "data/AbilityData.h"
#include "data/ValueData.h"
#include "movement/EnergyGenerator.h"
#include "movement/TrainMover.h"
#include "support/ReadContent.h"

using railguard::EnemyAI;
using railguard::Train;
using railguard::TrainMoverState;

namespace {

// Serves for both trains, so they are alike in everything but the team.
constexpr const char* kTrain = R"({"locomotiveID": 1, "carriages": [{"carriageID": 3}]})";

class EnemyAITest : public testsupport::TrainFixture {
protected:
    void SetUp() override {
        player = &Build(1);
        enemy = &Build(2);
    }

    Train& Build(int team) {
        return constructor().CreateTrain(constructor().GetTrainData(railguard::Team(team), Template(kTrain)),
                                         nullptr);
    }

    // Init has to follow the adding of abilities, so tests call this after AddAbility or
    // initialise again. The AI comes back inactive.
    EnemyAI& MakeAI() {
        EnemyAI& ai = enemy->GetSceneObject().AddComponent<EnemyAI>();
        ai.Init(*enemy, *player);
        return ai;
    }

    // A reference to the train's own value, so setting it changes what the AI and the abilities
    // find.
    railguard::ValueData& Energy(Train& train) {
        return *train.Locomotive()->EnergyGenerator()->BattleEnergy();
    }

    // A handler on its own object under the enemy train, firing when `fires` says so.
    railguard::AbilityHandler& AddAbility(const std::string& name, int cost, const bool* fires, int* tries) {
        auto& handler = Make(name, &enemy->GetSceneObject()).AddComponent<railguard::AbilityHandler>();
        handler.Init(testsupport::ReadContent<railguard::MissilePODAbilityData>(
                         R"({"cooldown": 1, "battleEnergyRequirement": )" + std::to_string(cost) + "}"),
                     [fires, tries] {
                         // Counts every call, fired or refused. Both pointers are read at the time
                         // of the call, so a test can change the answer midway; the variables must
                         // outlive the frames that are run.
                         ++*tries;
                         return *fires;
                     });
        // Firing is paid from the enemy's own energy, which lets a test read the cost off that
        // train.
        handler.SetEnergyGenerator(enemy->Locomotive()->EnergyGenerator());
        handler.SetIsActive(true);
        return handler;
    }

    Train* player = nullptr;
    Train* enemy = nullptr;
};

TEST_F(EnemyAITest, MatchesSpeedOnlyFromNormalRunningWithEnergyToSpare) {
    struct Case {
        const char* name;
        float ahead;  // the enemy's look point ahead of the player's
        float energy;
        TrainMoverState before;
        TrainMoverState after;
    };
    // Level means up to and including 2 either way, and starting a change takes more than 20
    // energy. So -2.5 with 20.5 accelerates, while -2.0 with 50 or -5.0 with exactly 20 changes
    // nothing. A change already begun ends once the trains are level.
    const Case cases[] = {
        {"behind", -2.5f, 20.5f, TrainMoverState::Moving, TrainMoverState::Accelerating},
        {"ahead", 2.5f, 20.5f, TrainMoverState::Moving, TrainMoverState::Decelerating},
        {"exactly 2 behind is level", -2.0f, 50.0f, TrainMoverState::Moving, TrainMoverState::Moving},
        {"exactly 2 ahead is level", 2.0f, 50.0f, TrainMoverState::Moving, TrainMoverState::Moving},
        {"energy exactly 20 starts nothing", -5.0f, 20.0f, TrainMoverState::Moving, TrainMoverState::Moving},
        {"energy exactly 20 brakes nothing", 5.0f, 20.0f, TrainMoverState::Moving, TrainMoverState::Moving},
        {"only from normal running", -5.0f, 50.0f, TrainMoverState::Idle, TrainMoverState::Idle},
        {"arriving", 5.0f, 50.0f, TrainMoverState::Adjusting, TrainMoverState::Adjusting},
        {"level stops speeding up", 0.0f, 50.0f, TrainMoverState::Accelerating, TrainMoverState::Moving},
        {"level stops braking", 1.5f, 50.0f, TrainMoverState::Decelerating, TrainMoverState::Moving},
        {"braking goes on while ahead", 5.0f, 50.0f, TrainMoverState::Decelerating,
         TrainMoverState::Decelerating},
    };
    // Never set active here, so the decisions come from the direct calls to HandleMovement, one
    // for each case.
    EnemyAI& ai = MakeAI();
    Step();
    for (const Case& c : cases) {
        player->GetTransform().SetPosition({0.0f, 0.0f, 100.0f});
        // The trains are built alike, so the distance between their positions stands for that
        // between their look points.
        enemy->GetTransform().SetPosition({-10.0f, 0.0f, 100.0f + c.ahead});
        railguard::TrainMover& mover = *enemy->Mover();
        // The mover is shared by all cases and keeps the state the last one left, so each case
        // first sets its own.
        switch (c.before) {
            case TrainMoverState::Idle:
                mover.Stop();
                break;
            case TrainMoverState::Moving:
                mover.Move();
                break;
            case TrainMoverState::Accelerating:
                mover.StartAccelerating();
                break;
            case TrainMoverState::Decelerating:
                mover.StartDecelerating();
                break;
            case TrainMoverState::Adjusting:
                // No frame is stepped before the check, so the adjustment cannot end by itself and
                // hide a wrong decision.
                mover.AdjustPosition([] { return -1000.0f; }, nullptr);
                break;
        }
        Energy(*enemy).SetCurrentValue(c.energy);
        ai.HandleMovement();
        EXPECT_EQ(mover.CurrentState(), c.after) << c.name;
    }
}

TEST_F(EnemyAITest, DoesNothingUntilActive) {
    EnemyAI& ai = MakeAI();
    int tries = 0;
    const bool fires = true;
    AddAbility("Pod", 0, &fires, &tries);
    // Initialised a second time because the ability was added after MakeAI.
    ai.Init(*enemy, *player);
    enemy->Mover()->Move();
    Energy(*enemy).SetCurrentValue(100.0f);
    // Far behind and with full energy, the enemy has every reason to accelerate; a single active
    // frame below shows that only the inactivity held it back.
    enemy->GetTransform().SetPosition({-10.0f, 0.0f, -50.0f});
    Frames(5);
    EXPECT_EQ(tries, 0);
    EXPECT_EQ(ai.CurrentAbility(), nullptr);
    EXPECT_EQ(enemy->Mover()->CurrentState(), TrainMoverState::Moving);
    ai.SetIsActive(true);
    Step();
    EXPECT_EQ(enemy->Mover()->CurrentState(), TrainMoverState::Accelerating);
}

TEST_F(EnemyAITest, WaitsForThePickedAbilityAndUsesNoOtherMeanwhile) {
    int firstTries = 0;
    int secondTries = 0;
    bool firstFires = false;
    bool secondFires = false;
    railguard::AbilityHandler& first = AddAbility("First", 10, &firstFires, &firstTries);
    railguard::AbilityHandler& second = AddAbility("Second", 10, &secondFires, &secondTries);
    EnemyAI& ai = MakeAI();
    ASSERT_EQ(ai.ActiveAbilities().size(), 2u);
    Energy(*enemy).SetCurrentValue(100.0f);
    ai.SetIsActive(true);

    Step();  // the pick; nothing is fired in its frame
    railguard::AbilityHandler* picked = ai.CurrentAbility();
    // Either ability may be picked. The references below are bound to the one that was, so the
    // rest holds for both.
    ASSERT_TRUE(picked == &first || picked == &second);
    EXPECT_EQ(firstTries + secondTries, 0);
    int& pickedTries = picked == &first ? firstTries : secondTries;
    int& otherTries = picked == &first ? secondTries : firstTries;
    bool& pickedFires = picked == &first ? firstFires : secondFires;
    // The other one would fire; it is never tried while the picked one refuses.
    (picked == &first ? secondFires : firstFires) = true;
    Frames(10);
    // One try a frame, with no pause after a refusal.
    EXPECT_EQ(pickedTries, 10);
    EXPECT_EQ(otherTries, 0);
    EXPECT_EQ(ai.CurrentAbility(), picked);

    pickedFires = true;
    Step();
    EXPECT_EQ(pickedTries, 11);
    EXPECT_EQ(ai.CurrentAbility(), nullptr);
    // Only the shot that fired was paid for: 100 - 10 = 90, the ten refusals cost nothing.
    EXPECT_FLOAT_EQ(Energy(*enemy).CurrentValue(), 90.0f);
    Step();  // picks again, fires nothing
    EXPECT_NE(ai.CurrentAbility(), nullptr);
    // Still 11 tries: a new pick again waits a frame before its first try.
    EXPECT_EQ(pickedTries + otherTries, 11);
}

TEST_F(EnemyAITest, ADeadAbilityIsTriedForeverAndADestroyedOneIsDropped) {
    int tries = 0;
    const bool fires = true;
    railguard::AbilityHandler& only = AddAbility("Pod", 0, &fires, &tries);
    EnemyAI& ai = MakeAI();
    ai.SetIsActive(true);
    Step();
    ASSERT_EQ(ai.CurrentAbility(), &only);
    only.Enable(false);
    Frames(5);
    // The disabled handler refuses before it asks the callback, so nothing is counted, and the AI
    // holds on to its pick.
    EXPECT_EQ(tries, 0);
    EXPECT_EQ(ai.CurrentAbility(), &only);
    engine().Destroy(only.GetSceneObject());
    Frames(3);
    // It was the only ability, so after the drop there is nothing to pick again and the result
    // stays null.
    EXPECT_EQ(ai.CurrentAbility(), nullptr);
}

}  // namespace
