/*
 * Checks that a finder's outline is drawn only while the finder is selected, judged by the outline
 * count that reaches a headless render device. Each gun is written as JSON, loaded through an
 * asset database and instantiated, so the link from finder to outline is resolved from content as
 * well. The count belongs to the last rendered frame, so the tests step before they read it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/TargetFinder.h"
#include "platform/backend/headless/HeadlessRenderDevice.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/Prototype.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Outline.h"
#include "platform/render/RenderSystem.h"
#include "support/EngineFixture.h"
#include "support/TempContent.h"

namespace {

using platform::Outline;
using railguard::TargetFinder;

// A gun whose turret carries the outline its finder shows; the finder is of the kind named.
std::string GunPrototype(const std::string& finderKind) {
    // The raw string is split to insert the finder's type. The outline is named by a child path
    // and a component type, so renaming the turret breaks the link.
    return R"({"type": "Prototype", "root": {"name": "Gun",
        "components": [{"type": ")" +
           finderKind + R"(", "outline": {"path": "Turret", "component": "Outline"}}],
        "children": [{"name": "Turret", "components": [
            {"type": "MeshRenderer", "primitive": "Cylinder"},
            {"type": "Outline", "color": [1, 0.8, 0, 1], "width": 3}],
          "children": [{"name": "Barrel", "components": [{"type": "MeshRenderer", "primitive": "Box"}]}]}]}})";
}

class TargetFinderOutlineTest : public testsupport::EngineFixture {
protected:
    TargetFinderOutlineTest() {
        engine().Global<platform::RenderSystem>().SetDevice(&device);
        Make("Camera").AddComponent<platform::Camera>();
    }
    // This body runs before the device member is destroyed, and the base fixture goes after the
    // members, so the render system is not left pointing at a dead device.
    ~TargetFinderOutlineTest() override { engine().Global<platform::RenderSystem>().SetDevice(nullptr); }

    platform::SceneObject& MakeGun(const std::string& finderKind) {
        content.Write("prototypes/Gun.json", GunPrototype(finderKind));
        assets = platform::AssetDatabase::Load(content.Root());
        // ASSERT_TRUE cannot be used here: it returns without a value, and this function returns a
        // reference.
        EXPECT_TRUE(assets->Ok()) << assets->Errors().front().ToString();
        return assets->Get<platform::Prototype>("prototypes/Gun")->Instantiate(engine());
    }

    platform::HeadlessRenderDevice device;
    testsupport::TempContent content;
    std::unique_ptr<platform::AssetDatabase> assets;
};

TEST_F(TargetFinderOutlineTest, TheOutlineShowsOnlyWhileTheFinderIsSelected) {
    for (const char* kind : {"TargetFinder", "CarriageTargetFinder", "ModuleTargetFinder"}) {
        SCOPED_TRACE(kind);
        platform::SceneObject& gun = MakeGun(kind);
        auto* finder = gun.GetComponent<TargetFinder>();
        ASSERT_NE(finder, nullptr);
        const Outline* outline = finder->outline.Get();
        ASSERT_EQ(outline, gun.GetTransform().Find("Turret")->GetComponent<Outline>()) << "authored";

        Step();
        EXPECT_FALSE(outline->Enabled()) << "hidden from the start";
        EXPECT_EQ(device.LastOutlineCount(), 0u);

        finder->Select();
        Step();
        // The barrel has no Outline of its own; it is counted because it is a child of the turret.
        EXPECT_EQ(device.LastOutlineCount(), 2u) << "turret and barrel";
        finder->Select();
        Step();
        EXPECT_EQ(device.LastOutlineCount(), 2u) << "selecting again changes nothing";

        finder->Deselect();
        Step();
        EXPECT_EQ(device.LastOutlineCount(), 0u);
        // The gun goes before the next round, where MakeGun replaces the asset database it was
        // made from.
        engine().DestroyImmediate(gun);
    }
}

TEST_F(TargetFinderOutlineTest, AFinderWithoutAnOutlineOrWhoseOutlineIsGoneSelectsSafely) {
    platform::SceneObject& gun = MakeGun("TargetFinder");
    auto* finder = gun.GetComponent<TargetFinder>();
    // Only the outline component is destroyed; the gun and its finder stay, so Select meets a
    // reference whose object is gone. The bare finder below covers one that was never set.
    engine().DestroyImmediate(*finder->outline.Get());
    finder->Select();
    Step();
    EXPECT_EQ(device.LastOutlineCount(), 0u);
    finder->Deselect();

    TargetFinder& bare = Make("Bare finder").AddComponent<TargetFinder>();
    bare.Select();
    bare.Deselect();
    Step();
    EXPECT_EQ(device.LastOutlineCount(), 0u);
}

}  // namespace
