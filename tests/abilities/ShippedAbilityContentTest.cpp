/*
 * Checks the shipped content rather than test prototypes. Every enemy preset is built into a train
 * by the shipped constructor, the kinds of ability it carries are collected, and a real ability
 * button is initialised for each handler to see that its icon can be drawn. The kinds met over all
 * presets must add up to the full list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "abilities/AbilityHandler.h"
#include "assembly/Train.h"
#include "assembly/TrainConstructor.h"
#include "battle/AbilityUses.h"
#include "battle/TrainAbilities.h"
#include "data/TrainPresets.h"
#include "platform/content/AssetDatabase.h"
#include "platform/ui/IconLibrary.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"
#include "support/ShippedTrainConstructor.h"
#include "ui/UIAbilityButton.h"

namespace {

// The shipped enemy presets as the battle builds them.
class ShippedAbilityContentTest : public testsupport::EngineFixture {
protected:
    static const platform::AssetDatabase& Content() {
        // Loaded on the first call and kept for the life of the process, so the reference handed
        // out stays valid.
        static const auto database = platform::AssetDatabase::Load(RAILGUARD_SOURCE_CONTENT_DIR);
        return *database;
    }

    railguard::TrainConstructor& Constructor() {
        return testsupport::AddShippedTrainConstructor(Make("Constructor"), Content());
    }
};

// The player meets every ability in some enemy train, and the battle's ability button draws
// each one's icon.
TEST_F(ShippedAbilityContentTest, EnemyPresetsCarryEveryAbilityEachWithADrawableIcon) {
    // Checked before anything is read, because Content() returns the database whether or not it
    // loaded well.
    ASSERT_TRUE(Content().Ok());
    platform::IconLibrary icons;
    ASSERT_EQ(icons.Load(std::filesystem::path(RAILGUARD_SOURCE_CONTENT_DIR) / "ui" / "icons.json"), 0);
    railguard::TrainConstructor& constructor = Constructor();
    const auto* shippedButton = Content().Get<platform::Prototype>("prototypes/ui/AbilityButton");
    ASSERT_NE(shippedButton, nullptr);
    const platform::Prototype& buttonPrototype = *shippedButton;
    std::set<std::string> met;
    const auto presets = Content().Get<railguard::TrainPresets>("data/TrainPresets")->Trains();
    for (std::size_t i = 0; i < presets.size(); ++i) {
        SCOPED_TRACE("preset " + std::to_string(i));
        railguard::Train& train =
            constructor.CreateTrain(constructor.GetTrainData(railguard::Team(2), *presets[i]), nullptr);
        const railguard::AbilityUses uses(train);
        // Nothing has fired, so the counts are ignored; a kind being listed at all shows that the
        // train carries it.
        for (const auto& [kind, count] : uses.Counts()) {
            met.insert(kind);
        }
        for (const auto& handler : railguard::TrainAbilities(train)) {
            auto& button = buttonPrototype.Instantiate<railguard::UIAbilityButton>(engine());
            button.Init(*handler);
            // Fatal because the next lines dereference the icon.
            ASSERT_NE(button.icon.Get(), nullptr);
            EXPECT_EQ(button.icon->shape, platform::Image::Shape::Icon);
            EXPECT_TRUE(icons.Has(button.icon->icon)) << button.icon->icon;
        }
    }
    // Compares whole sets, so a new kind in the presets fails here just as a missing one does, and
    // this list must be extended with it.
    EXPECT_EQ(met, (std::set<std::string>{"cannonBarrage", "jammer", "missilePod", "rocketBarragePod",
                                          "stickyBomb"}));
}

}  // namespace
