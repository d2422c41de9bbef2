/*
 * Fills a holder with one button per ability, built from a prototype in a temporary content
 * folder, and checks that the row follows the list it was given. SetUp writes the JSON, loads it
 * and hands the prototype and the holder to UIAbilities. The test then makes handlers with known
 * costs, passes them to Init and reads the text and fill of each button. All handlers draw on one
 * energy generator, so their fills differ only by cost. Clear has to remove the buttons and also
 * end their subscriptions, because the handlers live on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "abilities/AbilityHandler.h"
#include "data/AbilityData.h"
#include "data/ValueData.h"
#include "movement/EnergyGenerator.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/Prototype.h"
#include "platform/core/Transform.h"
#include "support/EngineFixture.h"
#include "support/ReadContent.h"
#include "support/TempContent.h"
#include "ui/UIAbilities.h"
#include "ui/UIAbilityButton.h"

namespace {

// An ability button as content authors it: every part a child, the cost inside its badge.
constexpr const char* kButton = R"({"type": "Prototype", "root": {"name": "AbilityButton",
  "components": [
    {"type": "UIAbilityButton", "button": {"path": "", "component": "Button"},
     "icon": {"path": "Icon", "component": "Image"}, "deactivateIcon": {"path": "Off", "component": "Image"},
     "cooldownImage": {"path": "Shade", "component": "Image"}, "energyFill": {"path": "Fill", "component": "Image"},
     "cooldownText": {"path": "Seconds", "component": "Text"},
     "energyText": {"path": "Badge/Cost", "component": "Text"}},
    {"type": "Button"}
  ],
  "children": [
    {"name": "Icon", "components": [{"type": "Image", "shape": "Icon"}]},
    {"name": "Off", "components": [{"type": "Image"}]},
    {"name": "Shade", "components": [{"type": "Image", "filled": true}]},
    {"name": "Fill", "components": [{"type": "Image", "filled": true}]},
    {"name": "Seconds", "components": [{"type": "Text"}]},
    {"name": "Badge", "children": [{"name": "Cost", "components": [{"type": "Text"}]}]}
  ]}})";

class UIAbilitiesTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        // The file has to be on disk before the folder is loaded.
        folder.Write("prototypes/AbilityButton.json", kButton);
        database = platform::AssetDatabase::Load(folder.Root());
        // A fatal failure in SetUp makes the test framework skip the test body, so no test goes on
        // without its prototype.
        ASSERT_TRUE(database->Ok()) << database->Errors().front().ToString();
        auto& root = Make("Abilities");
        abilities = &root.AddComponent<railguard::UIAbilities>();
        abilities->holder = &Make("Holder", &root).GetTransform();
        abilities->abilityButtonPrototype = {"prototypes/AbilityButton",
                                             database->Get<platform::Prototype>("prototypes/AbilityButton")};
        generator = &Make("Locomotive").AddComponent<railguard::EnergyGenerator>();
        generator->Init(std::make_shared<railguard::ValueData>(10.0f, 100.0f), 0.0f);
    }

    // Makes an ability that differs from the others only in its energy cost, which is spliced into
    // the JSON as a number. The generator is attached before the handler reaches a button, so the
    // button has an energy level to show from its first frame.
    platform::Ref<railguard::AbilityHandler> Handler(int cost) {
        auto& handler = Make("Pod").AddComponent<railguard::AbilityHandler>();
        handler.Init(testsupport::ReadContent<railguard::StickyBombAbilityData>(
                         R"({"cooldown": 1, "battleEnergyRequirement": )" + std::to_string(cost) + "}"),
                     [] { return true; });
        handler.SetEnergyGenerator(generator);
        return &handler;
    }

    // Members are destroyed in reverse order, so the database is released before the folder it was
    // loaded from.
    testsupport::TempContent folder;
    std::unique_ptr<platform::AssetDatabase> database;
    railguard::UIAbilities* abilities = nullptr;
    railguard::EnergyGenerator* generator = nullptr;
};

TEST_F(UIAbilitiesTest, OneButtonPerAbilityInOrderUntilCleared) {
    abilities->Clear();  // nothing to clear
    EXPECT_EQ(abilities->holder->ChildCount(), 0);

    const std::vector<platform::Ref<railguard::AbilityHandler>> first = {Handler(20), Handler(40)};
    abilities->Init(first);
    ASSERT_EQ(abilities->holder->ChildCount(), 2);
    for (int i = 0; i < 2; ++i) {
        auto* button =
            abilities->holder->GetChild(i)->GetSceneObject().GetComponent<railguard::UIAbilityButton>();
        ASSERT_NE(button, nullptr);
        // Child order has to match list order, as the same index picks the button and its handler.
        EXPECT_EQ(button->Handler(), first[static_cast<std::size_t>(i)].Get());
        EXPECT_EQ(button->energyText->text, i == 0 ? "20" : "40");
        // The fill is stored energy over cost: with the 10 units set in SetUp, cost 20 gives 10 /
        // 20 = 0.5 and cost 40 gives 10 / 40 = 0.25.
        EXPECT_FLOAT_EQ(button->energyFill->FillAmount(), i == 0 ? 0.5f : 0.25f);
    }

    abilities->Clear();
    // No step runs between Clear and this check, so the buttons must leave the holder at once;
    // otherwise an Init in the same frame would add its buttons behind the old ones.
    EXPECT_EQ(abilities->holder->ChildCount(), 0);
    // The handler outlives its button, so a subscription left here would call into a button that
    // is gone.
    EXPECT_FALSE(first[0]->OnTickCooldown.HasSubscribers());
    abilities->Init({Handler(5)});
    EXPECT_EQ(abilities->holder->ChildCount(), 1);
}

}  // namespace
