/*
 * Checks how a health bar follows the value it is bound to. The fixture builds a bar and a label
 * by hand and binds them to one shared value; each test then changes that value or binds again,
 * lets frames pass, and reads back the bar's height, the label text and the material colours. Text
 * and colours are read straight after a change, while the height needs about 0.2 seconds of frames
 * to settle.
 */
#include <gtest/gtest.h>

#include <memory>

#include "combat/HUD_HP.h"
#include "combat/Unit.h"
#include "data/ValueData.h"
#include "platform/core/Transform.h"
#include "support/EngineFixture.h"

using railguard::HUD_HP;

namespace {

class HUD_HPTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        auto& root = Make("HP");
        hud = &root.AddComponent<HUD_HP>();
        auto& barObject = Make("Bar", &root);
        // The authored height of 2 stands for full health, so the expected height is 2 times the
        // health ratio. The gradients below run from empty to full.
        barObject.GetTransform().SetLocalScale({0.3f, 2.0f, 0.1f});
        bar = &barObject.AddComponent<platform::MeshRenderer>();
        label = &Make("Label", &root).AddComponent<platform::TextMesh>();
        hud->bar = bar;
        hud->label = label;
        hud->topGradient = platform::Gradient(platform::Color(1, 0, 0, 1), platform::Color(0, 1, 0, 1));
        hud->bottomGradient = platform::Gradient(platform::Color(0, 0, 0, 1), platform::Color(0, 0, 1, 1));
        hud->changeColor = true;
        health = std::make_shared<railguard::ValueData>(100.0f, 100.0f);
    }
    float BarHeight() const { return bar->GetTransform().LocalScale().y; }

    HUD_HP* hud = nullptr;
    platform::MeshRenderer* bar = nullptr;
    platform::TextMesh* label = nullptr;
    std::shared_ptr<railguard::ValueData> health;
};

TEST_F(HUD_HPTest, InitDrawsAtOnceAndChangesTweenTheBarOverAFifthOfASecond) {
    hud->Init(health);
    EXPECT_FLOAT_EQ(BarHeight(), 2.0f);
    EXPECT_EQ(label->text, "100/100");
    EXPECT_EQ(bar->GetMaterial().GetColor("_TopColor"), platform::Color(0, 1, 0, 1));

    // 37.5 of 100 gives a height of 2 * 0.375 = 0.75 and a blue of 0.375. The two steps add up to
    // 0.21 s, just past the tween's end.
    health->SetCurrentValue(37.5f);
    EXPECT_EQ(label->text, "37.5/100");
    EXPECT_EQ(bar->GetMaterial().GetColor("_BottomColor"), platform::Color(0, 0, 0.375f, 1));
    Step(0.1f);
    EXPECT_GT(BarHeight(), 0.75f);
    EXPECT_LT(BarHeight(), 2.0f);
    Step(0.11f);
    EXPECT_NEAR(BarHeight(), 0.75f, 1e-4f);

    health->SetCurrentValue(-20.0f);
    Frames(20);
    EXPECT_NEAR(BarHeight(), 0.0f, 1e-4f) << "an overkill empties the bar, no further";
    EXPECT_EQ(label->text, "-20/100");
    EXPECT_EQ(bar->GetMaterial().GetColor("_TopColor"), platform::Color(1, 0, 0, 1)) << "the gradient clamps";
}

TEST_F(HUD_HPTest, InitAgainKeepsTheAuthoredFullHeight) {
    hud->Init(health);
    health->SetCurrentValue(50.0f);
    Frames(20);
    ASSERT_NEAR(BarHeight(), 1.0f, 1e-4f);

    // Had this call taken the current height of 1 as full, half health would now draw at 0.5.
    hud->Init(health);
    EXPECT_NEAR(BarHeight(), 1.0f, 1e-4f) << "a damaged unit initialised again keeps its bar";

    // Mid-tween, a unit given full health again shows the full bar, and the old tween is over.
    health->SetCurrentValue(25.0f);
    Step(0.1f);
    hud->Init(std::make_shared<railguard::ValueData>(100.0f, 100.0f));
    EXPECT_NEAR(BarHeight(), 2.0f, 1e-4f);
    // Time enough for a surviving tween to drag the bar to 0.5, the height for 25 health.
    Frames(20);
    EXPECT_NEAR(BarHeight(), 2.0f, 1e-4f);
}

TEST_F(HUD_HPTest, AUnitStartingDeadShowsAnEmptyBar) {
    auto& unit = hud->GetSceneObject().AddComponent<railguard::Unit>();
    unit.hudHP = {hud};
    // The bar is not initialised directly here; the unit hands its health on to the HUD listed in
    // hudHP.
    unit.Init(railguard::Team(1), std::make_shared<railguard::ValueData>(0.0f, 100.0f));
    EXPECT_FLOAT_EQ(BarHeight(), 0.0f);
    EXPECT_EQ(label->text, "0/100");
    unit.ShowHUD(false);
    EXPECT_FALSE(hud->GetSceneObject().ActiveSelf());
}

TEST_F(HUD_HPTest, WithoutChangeColorTheColoursStayAndADestroyedBarStopsListening) {
    hud->changeColor = false;
    const platform::Color authored = bar->GetMaterial().GetColor("_TopColor");
    hud->Init(health);
    health->SetCurrentValue(10.0f);
    EXPECT_EQ(bar->GetMaterial().GetColor("_TopColor"), authored);
    EXPECT_EQ(health->OnChange.SubscriberCount(), 1u);
    engine().DestroyImmediate(hud->GetSceneObject());
    EXPECT_EQ(health->OnChange.SubscriberCount(), 0u);
    // With a subscription left over, this change would call into the destroyed bar.
    health->SetCurrentValue(5.0f);
}

}  // namespace
