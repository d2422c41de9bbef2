/*
 * Builds the parts of the battle display by hand, with labels and images made in code and wired to
 * the components, and checks what they show. The top bar and the banners are told what to show by
 * direct calls, while the energy bar and the ability buttons subscribe to shared energy data and
 * to an ability handler and follow their events. The button tests share a fixture that supplies a
 * generator, its energy and a handler that counts its firings. Several tests also check that
 * clearing or destroying a view ends its subscriptions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "abilities/AbilityHandler.h"
#include "data/AbilityData.h"
#include "data/ValueData.h"
#include "movement/EnergyGenerator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/ReadContent.h"
#include "ui/UIAbilityButton.h"
#include "ui/UIBar.h"
#include "ui/UIBattle.h"
#include "ui/UIBattleEnergy.h"
#include "ui/UIBattleMessages.h"

namespace {

using railguard::UIAbilityButton;

class BattleHudTest : public testsupport::EngineFixture {
protected:
    // Each label or picture gets an object of its own under the parent, so a test can tell whether
    // that one element is hidden.
    platform::Text& Label(platform::SceneObject& parent, const std::string& name) {
        return Make(name, &parent).AddComponent<platform::Text>();
    }
    platform::Image& Picture(platform::SceneObject& parent, const std::string& name) {
        return Make(name, &parent).AddComponent<platform::Image>();
    }
};

TEST_F(BattleHudTest, TopBarShowsTheWaveAndTheClock) {
    auto& bar = Make("TopBar");
    auto& top = bar.AddComponent<railguard::UIBattle>();
    top.wavesCounter = &Label(bar, "Waves");
    top.timer = &Label(bar, "Clock");
    struct Case {
        int seconds;
        const char* shown;
    };
    // The clock shows minutes and seconds only: 754 s is 12 times 60 plus 34. Whole hours drop
    // out, so 3600 reads 00:00 and 3661 reads 01:01.
    const Case cases[] = {{0, "00:00"},    {59, "00:59"},   {60, "01:00"},  {754, "12:34"},
                          {3599, "59:59"}, {3600, "00:00"}, {3661, "01:01"}};
    for (const Case& c : cases) {
        top.SetTimer(c.seconds);
        EXPECT_EQ(top.timer->text, c.shown) << c.seconds;
    }
    top.SetWave(2, 5);
    EXPECT_EQ(top.wavesCounter->text, "WAVE 2/5");
    top.ShowWave(false);
    EXPECT_FALSE(top.wavesCounter->GetSceneObject().ActiveSelf());
    top.ShowTimer(false);
    EXPECT_FALSE(top.timer->GetSceneObject().ActiveSelf());
}

TEST_F(BattleHudTest, BannersShowTheirTextAndHideTogether) {
    auto& root = Make("Messages");
    auto& messages = root.AddComponent<railguard::UIBattleMessages>();
    messages.warningHolder = &Make("Warning", &root);
    messages.waveHolder = &Make("Wave", &root);
    messages.waveLabel = &Label(*messages.waveHolder, "WaveLabel");
    messages.messageHolder = &Make("Message", &root);
    messages.messageLabel = &Label(*messages.messageHolder, "MessageLabel");
    // All three are shown before anything is checked, which proves that showing one banner does
    // not hide another.
    messages.ShowWarning();
    messages.ShowWave(2);
    messages.ShowMessage("3");
    EXPECT_TRUE(messages.warningHolder->ActiveSelf());
    EXPECT_EQ(messages.waveLabel->text, "WAVE 2");
    EXPECT_TRUE(messages.waveHolder->ActiveSelf());
    EXPECT_EQ(messages.messageLabel->text, "3");
    EXPECT_TRUE(messages.messageHolder->ActiveSelf());
    messages.HideAll();
    EXPECT_FALSE(messages.warningHolder->ActiveSelf());
    EXPECT_FALSE(messages.waveHolder->ActiveSelf());
    EXPECT_FALSE(messages.messageHolder->ActiveSelf());
}

TEST_F(BattleHudTest, EnergyBarFollowsItsEnergyUntilCleared) {
    auto& root = Make("Energy");
    auto& energyBar = root.AddComponent<railguard::UIBattleEnergy>();
    auto& bar = Make("Bar", &root).AddComponent<railguard::UIBar>();
    bar.frontFill = &Picture(bar.GetSceneObject(), "Front");
    bar.backFill = &Picture(bar.GetSceneObject(), "Back");
    energyBar.bar = &bar;
    energyBar.labelValue = &Label(root, "Label");

    energyBar.Clear();  // without an earlier Init only the bar and the label are reset
    EXPECT_EQ(energyBar.labelValue->text, "0/100");

    // 37.6 is chosen to separate the two outputs: the label rounds it to 38, while the fills use
    // the unrounded share of 0.376. Both fills take the value at once on Init.
    auto energy = std::make_shared<railguard::ValueData>(37.6f, 100.0f);
    energyBar.Init(energy);
    EXPECT_EQ(energyBar.labelValue->text, "38/100");
    EXPECT_FLOAT_EQ(bar.frontFill->FillAmount(), 0.376f);
    EXPECT_FLOAT_EQ(bar.backFill->FillAmount(), 0.376f);
    struct Case {
        float value;
        float max;
        const char* shown;
    };
    // Halves round up, so 0.5 reads 1 and 99.5 reads 100, and a small negative value reads 0
    // without a minus sign. The maximum is printed as it is, with its fraction.
    const Case cases[] = {{0.4f, 100, "0/100"},
                          {0.5f, 100, "1/100"},
                          {99.5f, 100, "100/100"},
                          {-0.2f, 100, "0/100"},
                          {12, 150.5f, "12/150.5"}};
    for (const Case& c : cases) {
        EXPECT_EQ(railguard::UIBattleEnergy::LabelText(c.value, c.max), c.shown);
    }
    // The label changes inside this call, through the change event; no frame has to run.
    energy->SetCurrentValue(20.0f);
    EXPECT_EQ(energyBar.labelValue->text, "20/100");
    EXPECT_FLOAT_EQ(bar.CurrentValue(), 20.0f);
    EXPECT_FLOAT_EQ(bar.frontFill->FillAmount(), 0.2f);  // a fall: the front jumps

    energyBar.Clear();
    EXPECT_EQ(energyBar.EnergyData(), nullptr);
    EXPECT_EQ(energyBar.labelValue->text, "0/100");
    // The energy still lives and still changes, but the cleared bar no longer listens, so its
    // label stays at the reset text.
    energy->SetCurrentValue(80.0f);
    EXPECT_EQ(energyBar.labelValue->text, "0/100");
    // Subscribes again, so that destroying the bar without a Clear is tested as well. The step
    // gives the destruction a frame to take effect before the subscribers are checked.
    energyBar.Init(energy);
    engine().Destroy(root);
    Step();
    energy->SetCurrentValue(10.0f);  // heard by nobody
    EXPECT_FALSE(energy->OnChange.HasSubscribers());
}

class AbilityButtonTest : public BattleHudTest {
protected:
    void SetUp() override {
        generator = &Make("Locomotive").AddComponent<railguard::EnergyGenerator>();
        // Shared by the generator, the button and the test, so setting it here reaches the button
        // as a change. The starting 50 covers each cost used below: 30, 10 and 0.
        energy = std::make_shared<railguard::ValueData>(50.0f, 100.0f);
        generator->Init(energy, 0.0f);
    }

    railguard::AbilityHandler& Handler(int cost, float cooldown = 2.0f) {
        auto& handler = Make("Pod").AddComponent<railguard::AbilityHandler>();
        // The data goes through the content reader, so a field it reports as an error throws
        // instead of giving a half-filled ability. A cost of 30 makes the text {"cooldown":
        // 2.000000, "battleEnergyRequirement": 30, "ico": "rocket"}.
        handler.Init(testsupport::ReadContent<railguard::MissilePODAbilityData>(
                         R"({"cooldown": )" + std::to_string(cooldown) + R"(, "battleEnergyRequirement": )" +
                         std::to_string(cost) + R"(, "ico": "rocket"})"),
                     [this] {
                         ++fired;
                         return true;
                     });
        handler.SetEnergyGenerator(generator);
        handler.SetIsActive(true);
        return handler;
    }

    UIAbilityButton& Button() {
        auto& root = Make("AbilityButton");
        auto& b = root.AddComponent<UIAbilityButton>();
        b.button = &root.AddComponent<platform::Button>();
        b.icon = &Picture(root, "Icon");
        b.deactivateIcon = &Picture(root, "Off");
        b.cooldownImage = &Picture(root, "Shade");
        b.energyFill = &Picture(root, "Fill");
        b.cooldownText = &Label(root, "Seconds");
        // The cost sits under a badge of its own because the button hides the label's parent, not
        // the label; placed directly under the root, it would take the whole button with it.
        b.energyText = &Label(Make("Badge", &root), "Cost");
        return b;
    }

    // Reads the object's own switch only; a hidden parent does not make this false.
    bool Shown(platform::Component* c) const { return c->GetSceneObject().ActiveSelf(); }
    float IconAlpha(const UIAbilityButton& b) const { return b.icon->color.w; }

    railguard::EnergyGenerator* generator = nullptr;
    std::shared_ptr<railguard::ValueData> energy;
    int fired = 0;
};

TEST_F(AbilityButtonTest, InitShowsTheAbilityReadyWithItsCostCovered) {
    UIAbilityButton& button = Button();
    button.Init(Handler(30));
    EXPECT_EQ(button.icon->icon, "rocket");
    EXPECT_EQ(button.energyText->text, "30");
    EXPECT_TRUE(button.energyText->GetTransform().Parent()->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(Shown(button.deactivateIcon.Get()));
    EXPECT_FALSE(Shown(button.cooldownImage.Get()));
    EXPECT_FALSE(Shown(button.cooldownText.Get()));
    EXPECT_FLOAT_EQ(IconAlpha(button), 1.0f);
    struct Case {
        float energy;
        float fill;
    };
    // The fill is energy over cost, held at 1: with a cost of 30, 15 gives 0.5, and both 30 and 50
    // give a full 1.
    for (const Case& c : {Case{50, 1}, Case{15, 0.5f}, Case{0, 0}, Case{30, 1}}) {
        energy->SetCurrentValue(c.energy);
        EXPECT_FLOAT_EQ(button.energyFill->FillAmount(), c.fill) << c.energy;
    }
}

TEST_F(AbilityButtonTest, AnAbilityThatCostsNothingIsAlwaysCovered) {
    UIAbilityButton& button = Button();
    // Emptied before Init so that the very first view already meets zero energy against zero cost,
    // where a plain division would give no number. The fill has to be full instead.
    energy->SetCurrentValue(0.0f);
    button.Init(Handler(0));
    EXPECT_FLOAT_EQ(button.energyFill->FillAmount(), 1.0f);
    energy->SetCurrentValue(0.0f);
    EXPECT_FLOAT_EQ(button.energyFill->FillAmount(), 1.0f);
    EXPECT_EQ(button.energyText->text, "0");
}

TEST_F(AbilityButtonTest, CooldownTicksShowTheSecondsLeftUntilTheLastOne) {
    UIAbilityButton& button = Button();
    railguard::AbilityHandler& handler = Handler(10);
    button.Init(handler);
    // Calling the tick directly changes only the view; the handler itself is not cooling down,
    // which is why the tap further down can still fire. The second number is the share already
    // passed, so the shade covers the rest: 1 minus 0.25 is 0.75.
    button.Handler_OnTickCooldown(2.26f, 0.25f);
    EXPECT_EQ(button.cooldownText->text, "2.3");
    EXPECT_FLOAT_EQ(button.cooldownImage->FillAmount(), 0.75f);
    EXPECT_TRUE(Shown(button.cooldownImage.Get()));
    EXPECT_TRUE(Shown(button.cooldownText.Get()));
    EXPECT_FLOAT_EQ(IconAlpha(button), 0.3f);
    // 2.25 is an exact half in binary and has to go up to 2.3, where rounding halves to even would
    // give 2.2.
    for (auto [left, shown] : {std::pair{2.25f, "2.3"}, std::pair{0.04f, "0.0"}, std::pair{9.96f, "10.0"}}) {
        EXPECT_EQ(UIAbilityButton::CooldownText(left), shown) << left;
    }
    button.Handler_OnTickCooldown(0.0f, 1.0f);
    EXPECT_FALSE(Shown(button.cooldownImage.Get()));
    EXPECT_FALSE(Shown(button.cooldownText.Get()));
    EXPECT_FLOAT_EQ(IconAlpha(button), 1.0f);

    // A tap fires through the handler, whose cooldown ticks reach the button.
    button.button->PointerClick();
    EXPECT_EQ(fired, 1);
    EXPECT_FLOAT_EQ(energy->CurrentValue(), 40.0f);
    // The cooldown of 2 s has 1.75 s left after this frame, which rounds up to 1.8.
    Step(0.25f);
    EXPECT_EQ(button.cooldownText->text, "1.8");
    EXPECT_TRUE(Shown(button.cooldownImage.Get()));
    button.button->PointerClick();  // refused while cooling down; the view is unchanged
    EXPECT_EQ(fired, 1);
    // Seven frames would use up the remaining 1.75 s; the two extra ones show that the shade stays
    // hidden afterwards.
    Frames(9, 0.25f);
    EXPECT_FALSE(Shown(button.cooldownImage.Get()));
    EXPECT_FALSE(handler.IsOnCooldown());
}

TEST_F(AbilityButtonTest, JammingAndSwitchingOffChangeTheView) {
    UIAbilityButton& button = Button();
    railguard::AbilityHandler& handler = Handler(10);
    button.Init(handler);
    handler.SetIsJammed(true);
    EXPECT_EQ(button.cooldownText->text, "jammed");
    EXPECT_FLOAT_EQ(button.cooldownImage->FillAmount(), 1.0f);
    EXPECT_TRUE(Shown(button.cooldownImage.Get()));
    EXPECT_FLOAT_EQ(IconAlpha(button), 0.3f);
    // The jammed text goes at once, but the handler starts a full cooldown of 2 s although nothing
    // was fired, so one frame later the label reads 1.8.
    handler.SetIsJammed(false);
    EXPECT_EQ(button.cooldownText->text, "");
    EXPECT_FALSE(Shown(button.cooldownImage.Get()));
    Step(0.25f);  // the fresh cooldown after jamming shows again
    EXPECT_TRUE(Shown(button.cooldownImage.Get()));
    EXPECT_EQ(button.cooldownText->text, "1.8");

    // The cooldown still has time left here, yet the shade is hidden: being switched off takes
    // over the view, with its own icon shown and the cost badge gone.
    handler.Enable(false);
    EXPECT_FALSE(button.energyText->GetTransform().Parent()->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(Shown(button.deactivateIcon.Get()));
    EXPECT_FALSE(Shown(button.cooldownImage.Get()));
}

TEST_F(AbilityButtonTest, ADestroyedButtonLeavesItsHandlerAndEnergy) {
    UIAbilityButton& button = Button();
    railguard::AbilityHandler& handler = Handler(10);
    button.Init(handler);
    EXPECT_TRUE(energy->OnChange.HasSubscribers());
    engine().Destroy(button.GetSceneObject());
    Step();
    // No subscriber is left on the energy, so the button was the only one listening to it; the
    // generator does not subscribe.
    EXPECT_FALSE(energy->OnChange.HasSubscribers());
    EXPECT_FALSE(handler.OnTickCooldown.HasSubscribers());
    EXPECT_FALSE(handler.OnJammed.HasSubscribers());
    EXPECT_FALSE(handler.OnActivate.HasSubscribers());
    // Fires and runs the cooldown with the button gone, so the energy change and the ticks are
    // raised with no view left to receive them.
    EXPECT_TRUE(handler.ActivateAbility());
    Step(0.5f);
}

}  // namespace
