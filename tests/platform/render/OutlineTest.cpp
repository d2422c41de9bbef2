/*
 * Checks which outlines reach the render device and with what values, using a headless device in
 * place of a window. The drawing tests build objects through the fixture, change components, call
 * Step and then read the counts from the device and the details from the render system's last draw
 * list. Both describe the latest frame, so a change has to be followed by a Step before it can be
 * seen. The last test draws nothing and reads the outline's fields from authored content.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/backend/headless/HeadlessRenderDevice.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/Prototype.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/RenderSystem.h"
#include "support/EngineFixture.h"
#include "support/TempContent.h"

namespace {

using namespace platform;

class OutlineTest : public testsupport::EngineFixture {
protected:
    OutlineTest() {
        engine().Global<RenderSystem>().SetDevice(&device);
        Make("Camera").AddComponent<Camera>();
    }
    // The render system was given the address of a member of this class, so it has to let go of it
    // before the member is destroyed.
    ~OutlineTest() override { engine().Global<RenderSystem>().SetDevice(nullptr); }

    const DrawList& List() { return engine().Global<RenderSystem>().LastList(); }
    MeshRenderer& MakeMesh(const std::string& name, SceneObject* parent, PrimitiveType primitive) {
        auto& mesh = Make(name, parent).AddComponent<MeshRenderer>();
        mesh.primitive = primitive;
        return mesh;
    }

    HeadlessRenderDevice device;
};

TEST_F(OutlineTest, GoesAroundTheShownMeshesOfItsObjectAndChildrenOnly) {
    MeshRenderer& body = MakeMesh("Carriage", nullptr, PrimitiveType::Box);
    SceneObject& carriage = body.GetSceneObject();
    carriage.GetTransform().SetPosition({5, 0, 0});
    SceneObject& roof = Make("Roof", &carriage);  // no mesh of its own
    MeshRenderer& turret = MakeMesh("Turret", &roof, PrimitiveType::Cylinder);
    turret.GetTransform().SetLocalPosition({0, 2, 0});
    MakeMesh("Stowed", &carriage, PrimitiveType::Sphere).GetSceneObject().SetActive(false);
    MakeMesh("Switched off", &carriage, PrimitiveType::Cone).SetEnabled(false);
    MakeMesh("Neighbour", nullptr, PrimitiveType::Capsule);
    auto& outline = carriage.AddComponent<Outline>();
    outline.color = Color(1, 0, 1, 1);
    outline.width = 4.0f;

    Step();
    EXPECT_EQ(List().meshes.size(), 3u) << "the meshes themselves are drawn as always";
    ASSERT_EQ(device.LastOutlineCount(), 2u);
    // The mesh on the outlined object itself comes first, followed by the meshes below it.
    const OutlineDraw& first = List().outlines[0];
    EXPECT_EQ(first.primitive, PrimitiveType::Box);
    // The fourth column of a model matrix holds the translation, here the world position.
    EXPECT_EQ(glm::vec3(first.model[3]), glm::vec3(5, 0, 0));
    EXPECT_EQ(first.color, Color(1, 0, 1, 1));
    EXPECT_EQ(first.width, 4.0f);
    const OutlineDraw& second = List().outlines[1];
    EXPECT_EQ(second.primitive, PrimitiveType::Cylinder);
    // The carriage at (5, 0, 0) plus the turret's local (0, 2, 0) makes (5, 2, 0); the roof
    // between them adds no offset.
    EXPECT_EQ(glm::vec3(second.model[3]), glm::vec3(5, 2, 0)) << "where the child is now";

    // A module fitted later is outlined with the rest; one taken away is not.
    MakeMesh("Fitted", &roof, PrimitiveType::Sphere);
    // The turret goes and the sphere comes before the next Step, so the count stays at 2 and the
    // primitive type has to show which mesh is outlined.
    engine().DestroyImmediate(turret.GetSceneObject());
    Step();
    ASSERT_EQ(device.LastOutlineCount(), 2u);
    EXPECT_EQ(List().outlines[1].primitive, PrimitiveType::Sphere);
}

TEST_F(OutlineTest, ShowsOnlyWhileSwitchedOnWithAWidth) {
    SceneObject& crate = MakeMesh("Crate", nullptr, PrimitiveType::Box).GetSceneObject();
    auto& outline = crate.AddComponent<Outline>();
    Step();
    EXPECT_EQ(device.LastOutlineCount(), 1u) << "on when made";

    outline.SetEnabled(false);
    Step();
    EXPECT_EQ(device.LastOutlineCount(), 0u);
    outline.SetEnabled(true);
    Step();
    EXPECT_EQ(device.LastOutlineCount(), 1u);

    outline.width = -2.0f;  // would turn the shell inside out
    Step();
    EXPECT_EQ(device.LastOutlineCount(), 0u);
    // The width is made drawable again first, so that the zero below comes from the inactive
    // object and not from the width.
    outline.width = 2.0f;
    crate.SetActive(false);
    Step();
    EXPECT_EQ(device.LastOutlineCount(), 0u);
    crate.SetActive(true);
    engine().Destroy(outline);
    // The second Step leaves room for a removal that is not complete within the first.
    Step();
    Step();
    EXPECT_EQ(device.LastOutlineCount(), 0u);
    // The box is still drawn, so removing the outline has left its object and mesh alone.
    EXPECT_EQ(device.LastMeshCount(), 1u);
}

TEST_F(OutlineTest, ColourAndWidthAreAuthored) {
    testsupport::TempContent content;
    content.Write("prototypes/Gun.json", R"({"type": "Prototype", "root": {"name": "Gun",
        "components": [{"type": "MeshRenderer", "primitive": "Box"},
                       {"type": "Outline", "color": [0, 1, 0.5, 1], "width": 6}]}})");
    const auto assets = AssetDatabase::Load(content.Root());
    ASSERT_TRUE(assets->Ok()) << assets->Errors().front().ToString();
    // The asset is looked up by its path below the content root, without the file extension.
    SceneObject& gun = assets->Get<Prototype>("prototypes/Gun")->Instantiate(engine());
    const auto* outline = gun.GetComponent<Outline>();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->color, Color(0, 1, 0.5f, 1));
    EXPECT_EQ(outline->width, 6.0f);
}

}  // namespace
