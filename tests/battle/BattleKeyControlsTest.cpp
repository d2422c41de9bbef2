#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "abilities/AbilityHandler.h"
#include "battle/BattleFixture.h"
#include "battle/BattleKeyControls.h"
#include "data/AbilityData.h"
#include "data/ValueData.h"
#include "movement/EnergyGenerator.h"
#include "movement/TrainMover.h"
#include "movement/TrainMoverState.h"
#include "platform/input/InputState.h"
#include "platform/input/Key.h"
#include "platform/ui/Button.h"
#include "support/ReadContent.h"
#include "ui/UIAbilities.h"
#include "ui/UIAbilityButton.h"

using platform::Key;
using railguard::TrainMoverState;

namespace {

// Keys queued on the input state the way the window's events queue them, driving a wired
// battle through its speed buttons and ability buttons.
class BattleKeyControlsTest : public testsupport::BattleFixture {
protected:
    void SetUp() override {
        auto& abilities = Make("Abilities");
        abilities_ = &abilities.AddComponent<railguard::UIAbilities>();
        abilities_->holder = &Make("Row", &abilities).GetTransform();
        battle().uiAbilities = abilities_;
        ASSERT_TRUE(InitBattle(1));
        keys_ = &Make("Keys").AddComponent<railguard::BattleKeyControls>();
        keys_->battle = &battle();
        // Energy enough for the speed commands to hold over a few frames.
        generator_ = &Make("Generator").AddComponent<railguard::EnergyGenerator>();
        generator_->Init(std::make_shared<railguard::ValueData>(100.0f, 100.0f), 0.0f);
        battle().PlayerTrain()->Mover()->SetEnergyGenerator(generator_);
        battle().PlayerTrain()->Mover()->OnChangeState.Subscribe(
            [this](TrainMoverState state) { states_.push_back(state); });
    }

    void Press(Key key, bool down) {
        input_.QueueKey(key, down);
        Step();
    }

    // One ability button in the row, whose handler counts its uses.
    void AddAbility() {
        auto& handler = Make("Pod").AddComponent<railguard::AbilityHandler>();
        handler.Init(testsupport::ReadContent<railguard::MissilePODAbilityData>(
                         R"({"cooldown": 2, "battleEnergyRequirement": 1, "ico": "rocket"})"),
                     [this] {
                         ++used_;
                         return true;
                     });
        handler.SetEnergyGenerator(generator_);
        handler.SetIsActive(true);
        auto& root = Make("AbilityButton", &abilities_->holder->GetSceneObject());
        auto& button = root.AddComponent<railguard::UIAbilityButton>();
        button.button = &root.AddComponent<platform::Button>();
        button.Init(handler);
    }

    platform::InputState& input_ = engine().Global<platform::InputState>();
    railguard::UIAbilities* abilities_ = nullptr;
    railguard::BattleKeyControls* keys_ = nullptr;
    railguard::EnergyGenerator* generator_ = nullptr;
    std::vector<TrainMoverState> states_;
    int used_ = 0;
};

TEST_F(BattleKeyControlsTest, SpeedKeysHoldTheTrainsSpeedCommands) {
    struct Case {
        Key key;
        TrainMoverState held;
    };
    for (const Case& c :
         {Case{Key::W, TrainMoverState::Accelerating}, Case{Key::Up, TrainMoverState::Accelerating},
          Case{Key::S, TrainMoverState::Decelerating}, Case{Key::Down, TrainMoverState::Decelerating}}) {
        states_.clear();
        Press(c.key, true);
        ASSERT_FALSE(states_.empty()) << static_cast<int>(c.key);
        EXPECT_EQ(states_.front(), c.held) << static_cast<int>(c.key);
        Press(c.key, false);
        EXPECT_EQ(states_.back(), TrainMoverState::Moving) << static_cast<int>(c.key);
    }
}

TEST_F(BattleKeyControlsTest, SecondKeyOfAPairKeepsTheHoldUntilBothAreUp) {
    Press(Key::W, true);
    Press(Key::Up, true);
    Press(Key::W, false);
    ASSERT_FALSE(states_.empty());
    EXPECT_EQ(states_.back(), TrainMoverState::Accelerating);
    Press(Key::Up, false);
    EXPECT_EQ(states_.back(), TrainMoverState::Moving);
}

TEST_F(BattleKeyControlsTest, DisablingTheControlsLetsGoOfAHeldKey) {
    Press(Key::S, true);
    keys_->SetEnabled(false);
    ASSERT_FALSE(states_.empty());
    EXPECT_EQ(states_.back(), TrainMoverState::Moving);
}

TEST_F(BattleKeyControlsTest, DigitKeysPressTheAbilityButtons) {
    AddAbility();
    Press(Key::Digit2, true);  // no second button
    Press(Key::Digit2, false);
    EXPECT_EQ(used_, 0);
    Press(Key::Digit1, true);
    EXPECT_EQ(used_, 1);
    Step();  // still held: one press, one use
    EXPECT_EQ(used_, 1);
}

}  // namespace
