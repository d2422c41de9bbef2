/*
 * Drives a train through tiles 10 long and checks that each marker its trigger enters lays one
 * more tile at the far end, while at most three stay in place and the oldest returns to a pool for
 * reuse. The fixture writes a tile prototype to temporary content, puts the first tile at the
 * origin and hangs the loader on the train. Ride moves the train and steps the physics that raise
 * the trigger entries; some tests call OnTriggerEnter directly instead. The remaining cases cover
 * tiles or the loader being destroyed, and a loader that has no prototypes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "platform/content/AssetDatabase.h"
#include "platform/content/Prototype.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "support/EngineFixture.h"
#include "support/TempContent.h"
#include "world/Environment.h"
#include "world/EnvironmentLoader.h"

using railguard::Environment;
using railguard::EnvironmentLoader;

namespace {

// A tile 10 long with a marker collider across its middle, which the loader's trigger meets
// once per tile travelled.
constexpr const char* kTile = R"({"type": "Prototype", "root": {
  "name": "Tile",
  "components": [{"type": "Environment", "length": 10}, {"type": "BoxCollider", "size": [4, 1, 0.5]}]}})";

class EnvironmentLoaderTest : public testsupport::EngineFixture {
protected:
    // The train starts at z = -3, short of the first marker at the origin, so the closing step
    // lays nothing and each test begins with just the starting tile. The loader's fields are
    // filled in before that step, its first frame.
    void SetUp() override {
        content_.Write("prototypes/Tile.json", kTile);
        assets_ = platform::AssetDatabase::Load(content_.Root());
        ASSERT_TRUE(assets_->Ok()) << assets_->Errors().front().ToString();

        holder = &Make("Scenery");
        first = &assets_->Get<platform::Prototype>("prototypes/Tile")
                     ->Instantiate<Environment>(engine(), &holder->GetTransform());
        first->GetTransform().SetPosition({0, 0, 0});

        train = &Make("Train");
        train->GetTransform().SetPosition({0, 0, -3});
        auto& sensor = Make("Loader", train);
        sensor.AddComponent<platform::BoxCollider>().SetTrigger(true);
        loader = &sensor.AddComponent<EnvironmentLoader>();
        loader->holder = &holder->GetTransform();
        loader->environmentPart = first;
        loader->environmentPartPrototypes = {
            {"prototypes/Tile", assets_->Get<platform::Prototype>("prototypes/Tile")}};
        Step(0.02f);
    }

    // Rides the train forward by `distance` in small physics steps.
    void Ride(float distance) {
        // The marker is 0.5 thick and a move is 0.25, so the trigger cannot jump over it between
        // two steps. 0.25 is exact in binary, so a ride of 10 is exactly 40 moves with no rounding
        // drift.
        for (float done = 0.0f; done < distance; done += 0.25f) {
            train->GetTransform().Translate({0, 0, 0.25f});
            Step(0.02f);
        }
    }

    // A destroyed tile shows up as -1, which no live tile can be mistaken for because they are
    // laid from 0 upward.
    std::vector<float> PlacesInOrder() const {
        std::vector<float> z;
        for (const auto& part : loader->Parts()) {
            z.push_back(part ? part->GetTransform().Position().z : -1.0f);
        }
        return z;
    }

    testsupport::TempContent content_;
    std::unique_ptr<platform::AssetDatabase> assets_;
    platform::SceneObject* holder = nullptr;
    platform::SceneObject* train = nullptr;
    Environment* first = nullptr;
    EnvironmentLoader* loader = nullptr;
};

TEST_F(EnvironmentLoaderTest, TheTriggerLaysTilesAheadAndRecyclesTheOldestOnce) {
    EXPECT_EQ(PlacesInOrder(), (std::vector<float>{0}));
    Ride(4);  // into the starting tile's marker
    EXPECT_EQ(loader->Index(), 1);
    EXPECT_EQ(PlacesInOrder(), (std::vector<float>{0, 10}));
    Ride(10);
    EXPECT_EQ(PlacesInOrder(), (std::vector<float>{0, 10, 20}));
    // The train goes from 11 to 21 and enters the marker at 20. That lays the tile at 30, the
    // fourth, so the one at 0 leaves the row.
    Ride(10);
    EXPECT_EQ(PlacesInOrder(), (std::vector<float>{10, 20, 30}));
    EXPECT_FALSE(first->GetSceneObject().ActiveSelf()) << "the starting tile went back to the pool";
    EXPECT_EQ(loader->Pool()->CountInactive(), 1);

    std::set<Environment*> seen;
    // For tile 4 the train rides from 21 to 31, enters the marker at 30 and lays a tile at 40,
    // leaving 20, 30 and 40 in place.
    for (int tile = 4; tile <= 12; ++tile) {
        Ride(10);
        ASSERT_EQ(loader->Index(), tile);
        ASSERT_EQ(loader->Parts().size(), 3u);
        const float z = 10.0f * static_cast<float>(tile);
        EXPECT_EQ(PlacesInOrder(), (std::vector<float>{z - 20, z - 10, z}));
        EXPECT_LE(loader->Pool()->CountInactive(), 1) << "each recycled tile is taken again next";
        seen.insert(loader->LastPart());
    }
    EXPECT_TRUE(seen.count(first)) << "the starting tile is reused like the others";
    EXPECT_EQ(seen.size(), 4u) << "three in place and one between uses: four tiles for the whole ride";
    // The pool counts only the three clones it made; the starting tile was placed by the fixture
    // and joined the pool when it was released.
    EXPECT_EQ(loader->Pool()->CountAll(), 3);
    EXPECT_TRUE(logCapture.errors.empty()) << "a tile returned twice would be reported";
    for (const auto& part : loader->Parts()) {
        EXPECT_TRUE(part->GetSceneObject().ActiveSelf());
        EXPECT_EQ(part->GetSceneObject().Parent(), holder);
    }
}

TEST_F(EnvironmentLoaderTest, EveryEntryLaysATileEvenInOneFrame) {
    platform::Collider& marker = *first->GetComponent<platform::Collider>();
    // No step runs between the two entries, so a loader that handled one entry per frame would lay
    // only the tile at 10.
    loader->OnTriggerEnter(marker);
    loader->OnTriggerEnter(marker);
    EXPECT_EQ(PlacesInOrder(), (std::vector<float>{0, 10, 20}));
}

TEST_F(EnvironmentLoaderTest, TilesDestroyedUnderThePoolAreSkippedAndTheRideGoesOn) {
    // Riding 24 from -3 ends at 21, past the markers at 0, 10 and 20: three tiles in place and the
    // starting one in the pool.
    Ride(24);
    ASSERT_EQ(loader->Pool()->CountInactive(), 1);
    engine().DestroyImmediate(*holder);  // the scenery goes, pooled tiles and all
    Ride(10);
    // The markers were destroyed with the tiles, so the ride raises no entry and one is made by
    // hand with the train's own collider.
    loader->OnTriggerEnter(*train->GetComponentInChildren<platform::Collider>());
    ASSERT_NE(loader->LastPart(), nullptr);
    EXPECT_TRUE(loader->LastPart()->GetSceneObject().ActiveSelf()) << "a fresh clone, not a dead tile";
    EXPECT_EQ(loader->LastPart()->GetTransform().Position().z, loader->GetTransform().Position().z)
        << "with the furthest tile gone, the next starts at the loader";
    EXPECT_TRUE(logCapture.errors.empty());
}

TEST_F(EnvironmentLoaderTest, TilesInPlaceOutliveTheLoaderAndItsPool) {
    Ride(24);
    // The references are copied out first because the list belongs to the loader, which is about
    // to be destroyed. A Ref tests false once its object is gone, which is how the pooled tile is
    // checked below.
    std::vector<platform::Ref<Environment>> inPlace(loader->Parts().begin(), loader->Parts().end());
    const platform::Ref<Environment> pooled(first);
    ASSERT_FALSE(pooled->GetSceneObject().ActiveSelf());
    engine().Destroy(loader->GetSceneObject());
    Step(0.02f);
    EXPECT_FALSE(pooled) << "the pooled starting tile went with the pool";
    for (const auto& part : inPlace) {
        EXPECT_TRUE(part && part->GetSceneObject().ActiveSelf());
    }
}

TEST(EnvironmentLoaderContentTest, ALoaderWithNothingToCloneSaysSoAndLaysNothing) {
    // The capture is created before the engine, so it is already listening when the loader reports
    // the empty prototype list.
    testsupport::LogCapture log;
    platform::Engine engine(1u);
    auto& object = engine.CreateObject("Loader");
    auto& loader = object.AddComponent<EnvironmentLoader>();
    engine.Step(0.02f);
    loader.OnTriggerEnter(*object.AddComponent<platform::BoxCollider>().GetComponent<platform::Collider>());
    EXPECT_TRUE(log.HasError("environmentPartPrototypes"));
    EXPECT_TRUE(loader.Parts().empty());
}

}  // namespace
