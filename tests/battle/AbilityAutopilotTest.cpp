#include <gtest/gtest.h>

#include <string>

#include "abilities/AbilityHandler.h"
#include "assembly/Train.h"
#include "assembly/TrainFixture.h"
#include "battle/AbilityAutopilot.h"
#include "data/AbilityData.h"
#include "data/ValueData.h"
#include "movement/EnergyGenerator.h"
#include "support/ReadContent.h"

namespace {

constexpr const char* kTrain = R"({"locomotiveID": 1, "carriages": [{"carriageID": 3}]})";

class AbilityAutopilotTest : public testsupport::TrainFixture {
protected:
    void SetUp() override {
        player = &constructor().CreateTrain(constructor().GetTrainData(railguard::Team(1), Template(kTrain)),
                                            nullptr);
    }

    railguard::ValueData& Energy() { return *player->Locomotive()->EnergyGenerator()->BattleEnergy(); }

    // A handler under the player's train that always fires, counting its tries.
    railguard::AbilityHandler& AddAbility(const std::string& name, int* tries) {
        auto& handler = Make(name, &player->GetSceneObject()).AddComponent<railguard::AbilityHandler>();
        handler.Init(testsupport::ReadContent<railguard::MissilePODAbilityData>(
                         R"({"cooldown": 0.5, "battleEnergyRequirement": 10})"),
                     [tries] {
                         ++*tries;
                         return true;
                     });
        handler.SetEnergyGenerator(player->Locomotive()->EnergyGenerator());
        return handler;
    }

    railguard::Train* player = nullptr;
};

// The player's train, driven like an enemy's: its abilities fire only while a fight lets
// them, each as soon as its cooldown and energy allow.
TEST_F(AbilityAutopilotTest, UsesThePlayersAbilitiesWheneverTheFightLetsThem) {
    int tries = 0;
    railguard::AbilityHandler& pod = AddAbility("Pod", &tries);
    railguard::AbilityAutopilot& autopilot = railguard::AbilityAutopilot::AddTo(*player);
    ASSERT_EQ(autopilot.Picker().Abilities().size(), 1u);
    Energy().SetCurrentValue(100.0f);

    Frames(10);  // no fight: the handler refuses before its action is asked
    EXPECT_EQ(tries, 0);
    EXPECT_FLOAT_EQ(Energy().CurrentValue(), 100.0f);

    pod.SetIsActive(true);
    Frames(3);
    EXPECT_EQ(tries, 1);
    EXPECT_TRUE(pod.IsOnCooldown());
    EXPECT_FLOAT_EQ(Energy().CurrentValue(), 90.0f);
    // The next use waits for the half second of cooldown, then follows within a few frames.
    Frames(25);
    EXPECT_EQ(tries, 1);
    Frames(15);
    EXPECT_EQ(tries, 2);
    EXPECT_FLOAT_EQ(Energy().CurrentValue(), 80.0f);
}

// A pod whose module died mid-battle is switched off for good; the autopilot gives it up and
// goes on with the train's other abilities, fight after fight.
TEST_F(AbilityAutopilotTest, GivesUpAnAbilityWhoseModuleDiedAndUsesTheOthers) {
    int podTries = 0;
    int bombTries = 0;
    railguard::AbilityHandler& pod = AddAbility("Pod", &podTries);
    railguard::AbilityHandler& bomb = AddAbility("Bomb", &bombTries);
    railguard::AbilityAutopilot& autopilot = railguard::AbilityAutopilot::AddTo(*player);
    Energy().SetCurrentValue(1000.0f);
    Frames(1);
    ASSERT_NE(autopilot.Picker().CurrentAbility(), nullptr);
    // Whichever was picked first dies before the fight begins.
    railguard::AbilityHandler& dead = autopilot.Picker().CurrentAbility() == &pod ? pod : bomb;
    railguard::AbilityHandler& alive = &dead == &pod ? bomb : pod;
    dead.Enable(false);
    pod.SetIsActive(true);
    bomb.SetIsActive(true);
    Frames(200);
    EXPECT_EQ(&dead == &pod ? podTries : bombTries, 0);
    EXPECT_GE(&alive == &pod ? podTries : bombTries, 5);
}

}  // namespace
