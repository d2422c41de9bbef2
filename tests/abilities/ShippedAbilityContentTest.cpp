#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "abilities/AbilityHandler.h"
#include "assembly/Train.h"
#include "assembly/TrainConstructor.h"
#include "battle/AbilityUses.h"
#include "battle/TrainAbilities.h"
#include "data/AbilityData.h"
#include "data/TrainPresets.h"
#include "platform/content/AssetDatabase.h"
#include "platform/ui/IconLibrary.h"
#include "support/EngineFixture.h"

namespace {

// The shipped enemy presets as the battle builds them.
class ShippedAbilityContentTest : public testsupport::EngineFixture {
protected:
    static const platform::AssetDatabase& Content() {
        static const auto database = platform::AssetDatabase::Load(RAILGUARD_SOURCE_CONTENT_DIR);
        return *database;
    }

    railguard::TrainConstructor& Constructor() {
        auto& constructor = Make("Constructor").AddComponent<railguard::TrainConstructor>();
        constructor.trainPrototype = {"prototypes/Train",
                                      Content().Get<platform::Prototype>("prototypes/Train")};
        constructor.locomotiveCollection = {
            "data/Locomotives", Content().Get<railguard::LocomotiveCollection>("data/Locomotives")};
        constructor.carriageCollection = {"data/Carriages",
                                          Content().Get<railguard::CarriageCollection>("data/Carriages")};
        constructor.plugableCollection = {"data/Plugables",
                                          Content().Get<railguard::PlugableCollection>("data/Plugables")};
        return constructor;
    }
};

// The player meets every ability in some enemy train, and every ability button has an icon
// to draw.
TEST_F(ShippedAbilityContentTest, EnemyPresetsCarryEveryAbilityEachWithADrawableIcon) {
    ASSERT_TRUE(Content().Ok());
    platform::IconLibrary icons;
    ASSERT_EQ(icons.Load(std::filesystem::path(RAILGUARD_SOURCE_CONTENT_DIR) / "ui" / "icons.json"), 0);
    railguard::TrainConstructor& constructor = Constructor();
    std::set<std::string> met;
    const auto presets = Content().Get<railguard::TrainPresets>("data/TrainPresets")->Trains();
    for (std::size_t i = 0; i < presets.size(); ++i) {
        SCOPED_TRACE("preset " + std::to_string(i));
        railguard::Train& train =
            constructor.CreateTrain(constructor.GetTrainData(railguard::Team(2), *presets[i]), nullptr);
        const railguard::AbilityUses uses(train);
        for (const auto& [kind, count] : uses.Counts()) {
            met.insert(kind);
        }
        for (const auto& handler : railguard::TrainAbilities(train)) {
            ASSERT_NE(handler->AbilityData(), nullptr);
            EXPECT_TRUE(icons.Has(handler->AbilityData()->Ico())) << handler->AbilityData()->Ico();
        }
    }
    EXPECT_EQ(met, (std::set<std::string>{"cannonBarrage", "jammer", "missilePod", "rocketBarragePod",
                                          "stickyBomb"}));
}

}  // namespace
