/*
 * Checks that keys and a gamepad reach the train's speed commands, the ability buttons and the
 * weapon selection. Each test queues an input event and steps the engine, then looks at the far
 * end of the chain instead of at the controls themselves: the mover states collected in states_,
 * the ability uses counted in used_, or the weapon the selector reports. SetUp starts the battle
 * before it attaches the controls and the state listener.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "abilities/AbilityHandler.h"
#include "battle/BattleFixture.h"
#include "battle/BattleKeyControls.h"
#include "battle/BattleSelector.h"
#include "combat/TargetFinder.h"
#include "data/AbilityData.h"
#include "data/ValueData.h"
#include "movement/EnergyGenerator.h"
#include "movement/TrainMover.h"
#include "movement/TrainMoverState.h"
#include "platform/input/GamepadAxis.h"
#include "platform/input/GamepadButton.h"
#include "platform/input/InputState.h"
#include "platform/input/Key.h"
#include "platform/ui/Button.h"
#include "support/ReadContent.h"
#include "ui/UIAbilities.h"
#include "ui/UIAbilityButton.h"

using platform::GamepadAxis;
using platform::GamepadButton;
using platform::Key;
using railguard::TrainMoverState;

namespace {

// Keys and a game controller queued on the input state the way the window's events queue
// them, driving a wired battle through its speed buttons, ability buttons and selector.
class BattleKeyControlsTest : public testsupport::BattleFixture {
protected:
    void SetUp() override {
        auto& abilities = Make("Abilities");
        abilities_ = &abilities.AddComponent<railguard::UIAbilities>();
        abilities_->holder = &Make("Row", &abilities).GetTransform();
        // The base fixture leaves this reference unset, so it is filled in before the battle is
        // initialised.
        battle().uiAbilities = abilities_;
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // rely on a running battle.
        ASSERT_TRUE(InitBattle(1));
        keys_ = &Make("Keys").AddComponent<railguard::BattleKeyControls>();
        keys_->battle = &battle();
        // Energy enough for the speed commands to hold over a few frames.
        generator_ = &Make("Generator").AddComponent<railguard::EnergyGenerator>();
        // The one generator serves both sides of these tests: the train's mover here and the
        // ability handlers made by AddAbility.
        generator_->Init(std::make_shared<railguard::ValueData>(100.0f, 100.0f), 0.0f);
        battle().PlayerTrain()->Mover()->SetEnergyGenerator(generator_);
        // Subscribed after InitBattle, so states_ holds none of the changes made while the battle
        // was being set up.
        battle().PlayerTrain()->Mover()->OnChangeState.Subscribe(
            [this](TrainMoverState state) { states_.push_back(state); });
        // The pad is announced before any of its buttons or axes. No step follows, so this event
        // is carried along with the first input of the test.
        input_.QueueGamepad(kPad, true);
    }

    // Steps once after queueing, so the effect can be checked as soon as the call returns. Press
    // and release are separate calls and therefore fall in separate frames.
    void Press(Key key, bool down) {
        input_.QueueKey(key, down);
        Step();
    }
    void Press(GamepadButton button, bool down) {
        input_.QueueGamepadButton(kPad, button, down);
        Step();
    }
    // Letting go of a trigger or stick is a push to 0; there is no separate release event for an
    // axis.
    void Push(GamepadAxis axis, float value) {
        input_.QueueGamepadAxis(kPad, axis, value);
        Step();
    }

    // One ability button in the row, whose handler counts its uses.
    void AddAbility() {
        auto& handler = Make("Pod").AddComponent<railguard::AbilityHandler>();
        // One use leaves the handler on cooldown for two seconds, long enough for a test to see
        // which ability has fired. The cost of 1 is small beside the 100 in the generator.
        handler.Init(testsupport::ReadContent<railguard::MissilePODAbilityData>(
                         R"({"cooldown": 2, "battleEnergyRequirement": 1, "ico": "rocket"})"),
                     [this] {
                         ++used_;
                         return true;
                     });
        handler.SetEnergyGenerator(generator_);
        // A handler that is not active refuses before it asks its action, and used_ would never
        // change.
        handler.SetIsActive(true);
        // Hung under the row's holder, so abilities are numbered in the order they are added: the
        // first call makes the button at index 0.
        auto& root = Make("AbilityButton", &abilities_->holder->GetSceneObject());
        auto& button = root.AddComponent<railguard::UIAbilityButton>();
        button.button = &root.AddComponent<platform::Button>();
        button.Init(handler);
    }

    // Every pad event has to carry this id, as it is the one SetUp announces.
    static constexpr int kPad = 3;
    // The base fixture is constructed before this member, so engine() can already be used in the
    // initialiser.
    platform::InputState& input_ = engine().Global<platform::InputState>();
    railguard::UIAbilities* abilities_ = nullptr;
    railguard::BattleKeyControls* keys_ = nullptr;
    railguard::EnergyGenerator* generator_ = nullptr;
    std::vector<TrainMoverState> states_;
    int used_ = 0;
};

// Runs every input through the same hold and release. states_ is cleared before each case, so a
// state left from the case before cannot satisfy the check.
TEST_F(BattleKeyControlsTest, KeysTriggersAndStickHoldTheTrainsSpeedCommands) {
    struct Case {
        std::string name;
        std::function<void(bool)> hold;
        TrainMoverState held;
    };
    // The inner lambda copies the key, because the outer call has long returned when a case runs
    // it. The axis helper below does the same.
    auto key = [this](Key k) { return [this, k](bool down) { Press(k, down); }; };
    // Pushed well past the authored threshold, and let go to rest.
    auto axis = [this](GamepadAxis a, float pushed) {
        return [this, a, pushed](bool down) { Push(a, down ? pushed : 0.0f); };
    };
    const Case cases[] = {
        {"W", key(Key::W), TrainMoverState::Accelerating},
        {"Up", key(Key::Up), TrainMoverState::Accelerating},
        {"S", key(Key::S), TrainMoverState::Decelerating},
        {"Down", key(Key::Down), TrainMoverState::Decelerating},
        {"right trigger", axis(GamepadAxis::RightTrigger, 0.9f), TrainMoverState::Accelerating},
        {"left trigger", axis(GamepadAxis::LeftTrigger, 0.9f), TrainMoverState::Decelerating},
        {"stick up", axis(GamepadAxis::LeftY, 0.9f), TrainMoverState::Accelerating},
        {"stick down", axis(GamepadAxis::LeftY, -0.9f), TrainMoverState::Decelerating},
    };
    for (const Case& c : cases) {
        states_.clear();
        c.hold(true);
        ASSERT_FALSE(states_.empty()) << c.name;
        // The first state after the press is compared, so the command itself has to come before
        // anything else the mover does during the hold.
        EXPECT_EQ(states_.front(), c.held) << c.name;
        c.hold(false);
        EXPECT_EQ(states_.back(), TrainMoverState::Moving) << c.name;
    }

    states_.clear();
    // Half the threshold in both lines: with a threshold of 0.4 the trigger would be sent 0.2. The
    // trigger stays there while the stick is pulled, so two light touches must not add up to a
    // command either.
    Push(GamepadAxis::RightTrigger, keys_->triggerThreshold * 0.5f);
    Push(GamepadAxis::LeftY, -keys_->stickThreshold * 0.5f);
    EXPECT_TRUE(states_.empty()) << "a light touch on the trigger or stick does nothing";
}

// Two devices ask for the same command. Letting go of the trigger leaves W holding it, so the last
// state is still Accelerating; only the release of W brings back Moving.
TEST_F(BattleKeyControlsTest, AKeyAndATriggerHoldTogetherUntilBothLetGo) {
    Push(GamepadAxis::RightTrigger, 1.0f);
    Press(Key::W, true);
    Push(GamepadAxis::RightTrigger, 0.0f);
    ASSERT_FALSE(states_.empty());
    EXPECT_EQ(states_.back(), TrainMoverState::Accelerating);
    Press(Key::W, false);
    EXPECT_EQ(states_.back(), TrainMoverState::Moving);
}

// The same rule within the keyboard: W and Up both mean accelerate, and releasing the one pressed
// first must not end the command.
TEST_F(BattleKeyControlsTest, SecondKeyOfAPairKeepsTheHoldUntilBothAreUp) {
    Press(Key::W, true);
    Press(Key::Up, true);
    Press(Key::W, false);
    ASSERT_FALSE(states_.empty());
    EXPECT_EQ(states_.back(), TrainMoverState::Accelerating);
    Press(Key::Up, false);
    EXPECT_EQ(states_.back(), TrainMoverState::Moving);
}

// No release of S is queued and no frame is stepped after the disabling, so the return to Moving
// has to come from SetEnabled itself.
TEST_F(BattleKeyControlsTest, DisablingTheControlsLetsGoOfAHeldKey) {
    Press(Key::S, true);
    keys_->SetEnabled(false);
    ASSERT_FALSE(states_.empty());
    EXPECT_EQ(states_.back(), TrainMoverState::Moving);
}

// Digit keys count from one: Digit1 is the button at index 0, and with a single ability Digit2
// points past the end of the row.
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

TEST_F(BattleKeyControlsTest, FaceButtonsPressTheFirstFourAbilityButtons) {
    // One ability more than there are face buttons, so the row is longer than they can reach.
    for (int i = 0; i < 5; ++i) {
        AddAbility();
    }
    struct Case {
        GamepadButton button;
        int index;
    };
    for (const Case& c : {Case{GamepadButton::South, 0}, Case{GamepadButton::East, 1},
                          Case{GamepadButton::West, 2}, Case{GamepadButton::North, 3}}) {
        railguard::AbilityHandler* handler =
            abilities_->ButtonAt(static_cast<std::size_t>(c.index))->Handler();
        // The handler must be ready before its press, as a use during its cooldown would not be
        // counted. It also shows that the earlier presses did not reach this ability.
        ASSERT_FALSE(handler->IsOnCooldown()) << c.index;
        // All the handlers add to the same counter, so the count shows only that one ability
        // fired. The cooldown check below shows which one.
        const int before = used_;
        Press(c.button, true);
        Press(c.button, false);
        EXPECT_EQ(used_, before + 1) << c.index;
        EXPECT_TRUE(handler->IsOnCooldown()) << "button " << c.index << " went to its own ability";
    }
}

// With two weapons the selection moves round a ring of three places. The right shoulder goes from
// none to A, B and none again; the left one takes the same ring backwards, from none to B, A and
// none.
TEST_F(BattleKeyControlsTest, ShouldersMoveTheSelectionThroughThePlayersWeapons) {
    auto& selector = Make("Selector").AddComponent<railguard::BattleSelector>();
    auto weapon = [this](const char* name) -> railguard::TargetFinder& {
        auto& finder = Make(name).AddComponent<railguard::TargetFinder>();
        // Team 1 is the player's team in InitBattle, and the shoulders pass through the weapons of
        // that team.
        finder.Init(railguard::Team(1), 50.0f);
        return finder;
    };
    railguard::TargetFinder* first = &weapon("Gun A");
    railguard::TargetFinder* second = &weapon("Gun B");
    // Gives the selector and both finders a frame to start before selection is opened.
    Step();
    selector.SetCanSelect(true);
    auto press = [&](GamepadButton shoulder) {
        Press(shoulder, true);
        Press(shoulder, false);
        return selector.SelectedTargetFinder();
    };
    EXPECT_EQ(press(GamepadButton::RightShoulder), first);
    EXPECT_EQ(press(GamepadButton::RightShoulder), second);
    EXPECT_EQ(press(GamepadButton::RightShoulder), nullptr) << "past the last weapon, none";
    EXPECT_EQ(press(GamepadButton::LeftShoulder), second) << "back from none to the last";
    EXPECT_EQ(press(GamepadButton::LeftShoulder), first);
    EXPECT_EQ(press(GamepadButton::LeftShoulder), nullptr);
}

}  // namespace
