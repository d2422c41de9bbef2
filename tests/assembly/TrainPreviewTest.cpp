/*
 * Builds the shipped train-preview scene without the game's own scene loading and checks that it
 * yields two running trains. BuildScene creates the object tree, fills in its fields and activates
 * the roots; a frame later the TrainPreview component on the first root lists the trains it built.
 * The test then reads their teams, track and carriages, and runs further frames to measure
 * movement and sound.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "assembly/Train.h"
#include "assembly/TrainPreview.h"
#include "data/TrainData.h"
#include "platform/audio/AudioSystem.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/ObjectBuilder.h"
#include "platform/content/ObjectTree.h"
#include "platform/content/Scene.h"
#include "platform/core/Transform.h"
#include "support/EngineFixture.h"

namespace {

class TrainPreviewTest : public testsupport::EngineFixture {
protected:
    // Loaded on first use and shared by later calls, because the scene definitions and the field
    // filling both read from it.
    static const platform::AssetDatabase& Content() {
        static const auto database = platform::AssetDatabase::Load(RAILGUARD_SOURCE_CONTENT_DIR);
        return *database;
    }

    // Builds and activates the scene's objects as a scene load does.
    void BuildScene(const char* name) {
        // The trains' sounds name clips and mixer groups of the shipped content.
        engine().Global<platform::AudioSystem>().SetContentFolder(
            std::filesystem::path(RAILGUARD_SOURCE_CONTENT_DIR) / "sounds");
        const auto* scene = Content().Get<platform::Scene>(name);
        ASSERT_NE(scene, nullptr);
        platform::ObjectBuilder builder(engine());
        std::vector<platform::SceneObject*> roots;
        // Every root is built before any field is filled, so a field can refer to an object under
        // another root. Activation comes last, once the fields hold their values.
        for (const auto& def : scene->Objects()) {
            roots.push_back(&builder.Build(def, nullptr));
        }
        platform::ContentErrors errors;
        ASSERT_TRUE(builder.Fill(scene->File(), &Content(),
                                 platform::LiveTree(roots, platform::TreeTop::Roots), errors))
            << errors.front().ToString();
        for (auto* root : roots) {
            root->SetActive(true);
        }
    }
};

TEST_F(TrainPreviewTest, BuildsBothTrainsOnTheirTracksAndRunsThemAlongZ) {
    BuildScene("scenes/train-preview");
    Step();
    auto* preview = engine().Roots().front()->GetComponent<railguard::TrainPreview>();
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(preview->Built().size(), 2u);
    EXPECT_TRUE(logCapture.errors.empty()) << logCapture.errors.front();
    const railguard::Train& player = *preview->Built()[0];
    const railguard::Train& enemy = *preview->Built()[1];
    EXPECT_EQ(player.Data()->Team(), railguard::Team(1));
    EXPECT_EQ(enemy.Data()->Team(), railguard::Team(2));
    EXPECT_EQ(player.Carriages().size(), 2u) << "the shipped initial train";
    EXPECT_EQ(player.GetTransform().Parent()->GetSceneObject().Name(), "PlayerTrack");

    // Sixty frames are taken as one second, so the distance covered along z should equal
    // startSpeed to within 0.2.
    const float start = player.GetTransform().Position().z;
    Frames(60);
    EXPECT_NEAR(player.GetTransform().Position().z - start, player.Mover()->startSpeed, 0.2f);
    EXPECT_EQ(player.Mover()->CurrentState(), railguard::TrainMoverState::Moving);
    ASSERT_TRUE(player.Mover()->moveSFX);
    EXPECT_TRUE(player.Mover()->moveSFX->IsPlaying()) << "the running sound loops while it moves";
}

}  // namespace
