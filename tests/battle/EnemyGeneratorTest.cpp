/*
 * Checks how many trains an EnemyGenerator draws from a list of presets, and which ones, for fixed
 * and random counts and for ordered and random selection. Each test builds the presets as JSON
 * text, reads them into a TrainPresets object, hands that to a new generator and turns the
 * generated trains back into preset numbers by counting their carriages. Content that cannot
 * satisfy the settings is expected to give an empty or shortened result, in some cases with a
 * logged error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assembly/TrainFixture.h"
#include "battle/EnemyGenerator.h"
#include "data/TrainData.h"
#include "data/TrainPresets.h"
#include "support/ReadContent.h"

using railguard::EnemyGenerator;

namespace {

// Preset i has i + 1 box cars, so a generated train tells which preset it came from.
std::string Presets(int active, bool withInactive = false) {
    // With two active presets and withInactive set, the list is preset 0, an inactive entry, then
    // preset 1. The inactive entry has no carriages, so Draw would report it as -1 if it were ever
    // generated.
    std::string trains;
    for (int i = 0; i < active; ++i) {
        std::string cars;
        for (int c = 0; c <= i; ++c) {
            cars += std::string(c ? ", " : "") + R"({"carriageID": 3})";
        }
        trains += std::string(i ? ", " : "") + R"({"locomotiveID": 1, "carriages": [)" + cars + "]}";
        if (withInactive && i == 0) {
            trains += R"(, {"isActive": false, "locomotiveID": 1, "carriages": []})";
        }
    }
    return R"({"trains": [)" + trains + "]}";
}

class EnemyGeneratorTest : public testsupport::TrainFixture {
protected:
    // The generator gets a raw pointer to presets_, and each call replaces that object. Draw only
    // from the generator made last, because an earlier one still points at presets already freed.
    EnemyGenerator& Generator(int presets, int count, bool randomCount, bool randomSelect,
                              bool withInactive = false) {
        presets_ = testsupport::ReadContent<railguard::TrainPresets>(Presets(presets, withInactive));
        auto& generator = Make("Generator").AddComponent<EnemyGenerator>();
        generator.trainsPreset = {"data/TrainPresets", presets_.get()};
        generator.trainsCount = count;
        generator.isRandomCount = randomCount;
        generator.isRandomSelect = randomSelect;
        return generator;
    }

    // The preset of each generated train, in queue order.
    std::vector<int> Draw(EnemyGenerator& generator) {
        // Carriage count minus one undoes the encoding in Presets: two box cars mean preset 1.
        std::vector<int> presets;
        for (const auto& data : generator.Generate(constructor())) {
            EXPECT_EQ(data->Team(), railguard::Team(2));
            presets.push_back(static_cast<int>(data->Carriages().size()) - 1);
        }
        return presets;
    }

    std::unique_ptr<railguard::TrainPresets> presets_;
};

TEST_F(EnemyGeneratorTest, AFixedCountTakesThePresetsInOrder) {
    struct Case {
        int presets;
        int count;
        bool withInactive;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {3, 5, false, {0, 1, 2}},  // no more than there are presets
        {3, 2, false, {0, 1}},
        {3, 1, false, {0}},
        {2, 5, true, {0, 1}},  // inactive presets are left out
    };
    for (const Case& c : cases) {
        EnemyGenerator& generator = Generator(c.presets, c.count, false, false, c.withInactive);
        EXPECT_EQ(Draw(generator), c.expected) << c.presets << " presets, count " << c.count;
    }
    // A fixed count above the number of presets is cut without an error, unlike the random count
    // in the last test.
    EXPECT_TRUE(logCapture.errors.empty());
}

TEST_F(EnemyGeneratorTest, ARandomCountIsBelowTrainsCountAndAtLeastOne) {
    struct Case {
        int count;
        std::set<int> sizes;
    };
    // The upper bound is exclusive, so a count of 5 gives one to four trains, while 2, 1 and 0 all
    // end at one. Five presets are enough that running out of them never shortens a draw.
    const Case cases[] = {{5, {1, 2, 3, 4}}, {2, {1}}, {1, {1}}, {0, {1}}};
    for (const Case& c : cases) {
        EnemyGenerator& generator = Generator(5, c.count, true, false);
        std::set<int> sizes;
        // The sets are compared for equality, so each possible size has to turn up at least once;
        // hence the many draws.
        for (int draw = 0; draw < 200; ++draw) {
            const std::vector<int> presets = Draw(generator);
            sizes.insert(static_cast<int>(presets.size()));
            for (int i = 0; i < static_cast<int>(presets.size()); ++i) {
                EXPECT_EQ(presets[static_cast<std::size_t>(i)], i);
            }
        }
        EXPECT_EQ(sizes, c.sizes) << "trainsCount " << c.count;
    }
}

TEST_F(EnemyGeneratorTest, RandomSelectionMayRepeatAPreset) {
    EnemyGenerator& generator = Generator(3, 6, false, true);
    std::set<int> seen;
    bool repeated = false;
    for (int draw = 0; draw < 20; ++draw) {
        const std::vector<int> presets = Draw(generator);
        // Six trains are asked for, yet the three presets cap the draw even though repeats are
        // allowed.
        ASSERT_EQ(presets.size(), 3u);
        seen.insert(presets.begin(), presets.end());
        // A set smaller than the draw means a preset came up twice: 0, 2, 2 gives a set of two.
        repeated = repeated || std::set<int>(presets.begin(), presets.end()).size() < presets.size();
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_TRUE(repeated);
}

TEST_F(EnemyGeneratorTest, ContentThatYieldsNoTrainOrTooFewIsAnError) {
    EXPECT_TRUE(Draw(Generator(0, 3, false, false)).empty());
    EXPECT_TRUE(logCapture.HasError("holds no active train"));
    // A fixed count of zero yields nothing, while a random count of zero still yields one train.
    EXPECT_TRUE(Draw(Generator(3, 0, false, false)).empty());
    EXPECT_TRUE(logCapture.HasError("draws no train"));
    // A random count over the presets taken in order is cut to the presets there are.
    EnemyGenerator& generator = Generator(2, 30, true, false);
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_LE(Draw(generator).size(), 2u);
    }
    EXPECT_TRUE(logCapture.HasError("holds 2 active"));
}

}  // namespace
