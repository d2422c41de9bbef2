/*
 * Loads prototypes from JSON text and checks both outcomes: good content turns into components
 * with the authored values, and bad content gives an error that says where it went wrong. Text
 * goes through Load into a temporary content folder and comes back as an asset database. Ok and
 * Errors have to be looked at before a prototype is taken from it; Instantiate then builds the
 * objects in the fixture's engine, where they are found by child name and component type.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/content/AssetDatabase.h"
#include "platform/content/Prototype.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "platform/vcam/VirtualCamera.h"
#include "support/EngineFixture.h"
#include "support/TempContent.h"

namespace {

using namespace platform;

// The VirtualCamera names "Nose" before that child appears in the text, so the name can be
// resolved only once the children are known. The colour keys of "Smoke" are listed from late to
// early, which makes the gradient sort them.
constexpr const char* kRocket = R"({"type": "Prototype", "root": {
  "name": "Rocket",
  "components": [
    {"type": "MeshRenderer", "primitive": "Capsule",
     "material": {"shader": "VerticalBlend", "topColor": [0, 1, 0, 1], "bottomColor": [1, 0, 0, 1]}},
    {"type": "TrailRenderer", "time": 0.25, "startWidth": 0.5, "emitting": false},
    {"type": "VirtualCamera", "follow": "", "lookAt": "Nose", "followOffset": [0, 2, -6], "binding": "TargetLocal"}
  ],
  "children": [
    {"name": "Nose", "position": [0, 0, 1],
     "components": [{"type": "LineRenderer", "positions": [[0, 0, 0], [0, 0, 5]], "endColor": [1, 1, 1, 0]},
                    {"type": "TextMesh", "text": "HP", "anchor": "UpperLeft", "characterSize": 0.5}]},
    {"name": "Smoke",
     "components": [{"type": "ParticleSystem", "playOnAwake": false, "rateOverTime": 0, "bursts": [{"time": 0, "count": 4}],
                     "useColorOverLifetime": true,
                     "colorOverLifetime": {"keys": [{"time": 1, "color": [1, 1, 1, 0]}, {"time": 0, "color": [1, 1, 1, 1]}]},
                     "stopAction": "Destroy"}]},
    {"name": "Eye", "components": [{"type": "Camera", "fieldOfView": 40}, {"type": "Light", "intensity": 0.3},
                                   {"type": "SpriteRenderer", "size": [2, 1], "color": [0, 0, 1, 1]}]}
  ]}})";

class RenderContentTest : public testsupport::EngineFixture {
protected:
    // The file name is fixed, so a further call in the same test overwrites the earlier text and
    // loads a new database from it.
    std::unique_ptr<AssetDatabase> Load(const std::string& text) {
        content_.Write("prototypes/Rocket.json", text);
        return AssetDatabase::Load(content_.Root());
    }
    // A member rather than a local of Load, so the folder lasts for the whole test and not just
    // for the loading.
    testsupport::TempContent content_;
};

TEST_F(RenderContentTest, PrototypesAuthorEveryRenderingComponentAndItsFields) {
    const auto assets = Load(kRocket);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list of errors.
    ASSERT_TRUE(assets->Ok()) << assets->Errors().front().ToString();
    SceneObject& rocket = assets->Get<Prototype>("prototypes/Rocket")->Instantiate(engine());

    const auto* mesh = rocket.GetComponent<MeshRenderer>();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->primitive, PrimitiveType::Capsule);
    EXPECT_EQ(mesh->GetMaterial().Shader(), ShaderKind::VerticalBlend);
    // The authored field topColor arrives under the material's property name _TopColor.
    EXPECT_EQ(mesh->GetMaterial().GetColor("_TopColor"), Color(0, 1, 0, 1))
        << "the material is made from content";
    EXPECT_FLOAT_EQ(rocket.GetComponent<TrailRenderer>()->time, 0.25f);
    EXPECT_FALSE(rocket.GetComponent<TrailRenderer>()->emitting);

    const auto* rig = rocket.GetComponent<VirtualCamera>();
    EXPECT_EQ(rig->FollowTarget(), &rocket.GetTransform());
    // The authored name has become a pointer to the child of this very instance.
    EXPECT_EQ(rig->LookAtTarget(), rocket.GetTransform().Find("Nose"));
    EXPECT_EQ(rig->binding, FollowBinding::TargetLocal);
    EXPECT_EQ(rig->FollowOffset(), glm::vec3(0, 2, -6));

    Transform* nose = rocket.GetTransform().Find("Nose");
    EXPECT_EQ(nose->GetComponent<LineRenderer>()->PositionCount(), 2);
    EXPECT_EQ(nose->GetComponent<LineRenderer>()->endColor, Color(1, 1, 1, 0));
    EXPECT_EQ(nose->GetComponent<TextMesh>()->anchor, TextAnchor::UpperLeft);

    auto* smoke = rocket.GetTransform().Find("Smoke")->GetComponent<ParticleSystem>();
    EXPECT_EQ(smoke->stopAction, ParticleStopAction::Destroy);
    smoke->Play();
    // The rate is 0 and no frame has passed, so these four come from the burst at time 0, which
    // Play fires itself.
    EXPECT_EQ(smoke->ParticleCount(), 4);
    // In order of time alpha falls from 1 at 0 to 0 at 1, so a quarter of the way along it is
    // 0.75.
    EXPECT_NEAR(smoke->colorOverLifetime.Evaluate(0.25f).w, 0.75f, 1e-5f) << "keys in any order";

    Transform* eye = rocket.GetTransform().Find("Eye");
    EXPECT_FLOAT_EQ(eye->GetComponent<Camera>()->fieldOfView, 40.0f);
    EXPECT_FLOAT_EQ(eye->GetComponent<Light>()->intensity, 0.3f);
    EXPECT_EQ(eye->GetComponent<SpriteRenderer>()->size, glm::vec2(2, 1));
}

TEST_F(RenderContentTest, BadRenderingContentNamesTheFileAndTheField) {
    struct Case {
        const char* json;
        // A slash-separated path from the root of the JSON text to the faulty field, with list
        // entries counted from 0.
        const char* where;
    } cases[] = {
        {R"({"type": "Prototype", "root": {"components": [{"type": "MeshRenderer", "primitive": "Cube"}]}})",
         "/root/components/0/primitive"},
        {R"({"type": "Prototype", "root": {"components": [{"type": "MeshRenderer", "material": {"shader": "Glossy"}}]}})",
         "/root/components/0/material/shader"},
        {R"({"type": "Prototype", "root": {"components": [{"type": "ParticleSystem", "stopAction": "Explode"}]}})",
         "/root/components/0/stopAction"},
        {R"({"type": "Prototype", "root": {"components": [{"type": "VirtualCamera", "lookAt": "Missing"}]}})",
         "/root/components/0/lookAt"},
    };
    // Three cases hold a value that is not among the accepted names, one of them nested inside the
    // material. In the fourth, lookAt is a well-formed name that matches no object, and this too
    // is reported at loading, before anything is instantiated.
    for (const Case& c : cases) {
        const auto assets = Load(c.json);
        ASSERT_FALSE(assets->Ok()) << c.json;
        // File and field have to appear in the same message, the first one reported.
        const std::string error = assets->Errors().front().ToString();
        EXPECT_NE(error.find("prototypes/Rocket"), std::string::npos) << error;
        EXPECT_NE(error.find(c.where), std::string::npos) << error;
    }
}

}  // namespace
