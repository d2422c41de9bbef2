/*
 * Runs whole engine frames against a headless device and checks what the render system produces:
 * meshes, unlit triangles, overlay triangles, and the camera, light and fog values of the frame. A
 * test builds its objects, calls Step or Frames, then reads counts from the device and details
 * from the render system's last draw list. The fixture supplies the device, the font table and one
 * camera, so a test that wants no camera has to switch that one off. Marker and its two variants
 * add a renderer kind of the tests' own, whose Submit fills the list directly.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessRenderDevice.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/text/FontLibrary.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;

class RenderSystemTest : public testsupport::EngineFixture {
protected:
    RenderSystemTest() {
        // The render system is given a bare pointer to a member of this fixture, so the destructor
        // has to take it back.
        engine().Global<RenderSystem>().SetDevice(&device);
        engine().Global<FontLibrary>().LoadTable(std::filesystem::path(RAILGUARD_SOURCE_CONTENT_DIR) / "ui" /
                                                 "fonts.json");
        auto& eye = Make("Camera");
        // Ten units behind the origin and looking along +z, so objects left at the origin are in
        // front of it.
        eye.GetTransform().SetPosition({0, 0, -10});
        eye.AddComponent<Camera>();
    }
    // The device member is destroyed before the base fixture. Clearing the pointer here keeps the
    // render system from holding a dead device while the rest is torn down.
    ~RenderSystemTest() override { engine().Global<RenderSystem>().SetDevice(nullptr); }

    // Refers to the render system's own list, so the tests call it again after each Step and
    // finish with references to its elements before the next one.
    const DrawList& List() { return engine().Global<RenderSystem>().LastList(); }

    HeadlessRenderDevice device;
};

// A renderer kind known only to this test: one triangle at its object, turned to the camera,
// with `id` in its red channel so the order of drawing can be read back; as an overlay, one
// triangle in screen pixels. The opaque kind adds a sphere.
class Marker : public Renderer {
public:
    explicit Marker(RenderQueue queue = RenderQueue::Blended) : Renderer(queue) {}

    float id = 0.0f;
    int order = 0;

    int SortingOrder() const override { return order; }
    void Submit(RenderFrame& frame) override {
        const Color color(id, 0.0f, 0.0f, 1.0f);
        if (Queue() == RenderQueue::Overlay) {
            // The corner at the screen's full width lets a test check that overlay positions are
            // in pixels. Three corners make one triangle, so each overlay marker adds three
            // vertices.
            frame.List().overlay.AddConvex({{0, 0}, {frame.ScreenPixels().x, 0}, {0, 1}}, color);
            return;
        }
        if (Queue() == RenderQueue::Opaque) {
            MeshDraw draw;
            draw.primitive = PrimitiveType::Sphere;
            draw.color = color;
            frame.List().meshes.push_back(draw);
            return;
        }
        // The first vertex is the object's position and the second is one unit to the camera's
        // right, so subtracting them gives back the camera's right axis.
        const glm::vec3 at = GetTransform().Position();
        const RenderFrame::View& eye = frame.Camera();
        frame.List().unlit.push_back({at, color, frame.SolidUv()});
        frame.List().unlit.push_back({at + eye.right, color, frame.SolidUv()});
        frame.List().unlit.push_back({at + eye.up, color, frame.SolidUv()});
    }
};
class OverlayMarker : public Marker {
public:
    // AddComponent is called without arguments in these tests, so the queue has to be fixed by a
    // default constructor.
    OverlayMarker() : Marker(RenderQueue::Overlay) {}
};
class OpaqueMarker : public Marker {
public:
    OpaqueMarker() : Marker(RenderQueue::Opaque) {}
};

TEST_F(RenderSystemTest, DrawsOnlySwitchedOnRenderersWithTheirPlacementAndColours) {
    auto& crate = Make("Crate");
    crate.GetTransform().SetPosition({1, 2, 3});
    auto& mesh = crate.AddComponent<MeshRenderer>();
    mesh.primitive = PrimitiveType::Cone;
    mesh.GetMaterial().SetColor(Color(0.5f, 0.25f, 1.0f, 1.0f));
    auto& bar = Make("Bar").AddComponent<MeshRenderer>();
    bar.GetMaterial().SetShader(ShaderKind::VerticalBlend);
    bar.GetMaterial().SetColor("_TopColor", Color(0, 1, 0, 1));
    bar.GetMaterial().SetColor("_BottomColor", Color(1, 0, 0, 1));
    auto& hidden = Make("Hidden").AddComponent<MeshRenderer>();
    // Switched off through its object, while the next one is switched off through the component.
    // Both ways must leave a renderer out, so two of the four are drawn.
    hidden.GetSceneObject().SetActive(false);
    Make("Off").AddComponent<MeshRenderer>().SetEnabled(false);

    Step();
    EXPECT_EQ(device.Frames(), 1);
    ASSERT_EQ(device.LastMeshCount(), 2u);
    const MeshDraw& a = List().meshes[0];
    EXPECT_EQ(a.primitive, PrimitiveType::Cone);
    // The last column of a glm matrix holds the translation.
    EXPECT_EQ(glm::vec3(a.model[3]), glm::vec3(1, 2, 3));
    EXPECT_EQ(a.color, Color(0.5f, 0.25f, 1.0f, 1.0f));
    const MeshDraw& b = List().meshes[1];
    EXPECT_EQ(b.shader, ShaderKind::VerticalBlend);
    // The vertical blend's top colour arrives in the main colour and its bottom colour in the
    // second one.
    EXPECT_EQ(b.color, Color(0, 1, 0, 1));
    EXPECT_EQ(b.secondColor, Color(1, 0, 0, 1));

    auto& tracks = Make("Tracks").AddComponent<MeshRenderer>();
    tracks.GetMaterial().SetShader(ShaderKind::Striped);
    tracks.GetMaterial().SetColor("_StripeColor", Color(0.2f, 0.2f, 0.2f, 1));
    tracks.GetMaterial().SetTextureScale("_MainTex", {1.0f, 8.0f});
    tracks.GetMaterial().SetTextureOffset("_MainTex", {0.0f, 0.25f});
    Step();
    ASSERT_EQ(device.LastMeshCount(), 3u);
    EXPECT_EQ(List().meshes[2].secondColor, Color(0.2f, 0.2f, 0.2f, 1));
    // The scale is packed in x and y and the offset in z and w: (1, 8) and (0, 0.25) become (1, 8,
    // 0, 0.25).
    EXPECT_EQ(List().meshes[2].texture, glm::vec4(1.0f, 8.0f, 0.0f, 0.25f))
        << "scrolling tracks move their bands";
    engine().Destroy(tracks.GetSceneObject());

    hidden.GetSceneObject().SetActive(true);
    // Three meshes were drawn before. The tracks and the crate go and the hidden one comes back: 3
    // - 2 + 1 = 2.
    engine().Destroy(crate);
    Step();
    Step();
    EXPECT_EQ(device.LastMeshCount(), 2u);
}

TEST_F(RenderSystemTest, TheSceneLookComesFromTheCameraLightAndSettings) {
    auto& sun = Make("Sun");
    sun.GetTransform().SetEulerAngles({90, 0, 0});  // shining straight down
    auto& light = sun.AddComponent<Light>();
    light.color = Color(1, 1, 1, 1);
    light.intensity = 0.5f;
    engine().Global<RenderSettings>().fogEnd = 123.0f;
    Camera::Main(engine())->clearColor = Color(0.1f, 0.2f, 0.3f, 1);
    Step();
    EXPECT_NEAR(List().lightDirection.y, -1.0f, 1e-5f);
    // Intensity scales all four channels, alpha included: 1 * 0.5 = 0.5.
    EXPECT_EQ(List().lightColor, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(List().clearColor, Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(List().fogEnd, 123.0f);
    // The point is 15 units ahead of the camera at z -10. A positive w after projection means it
    // lies in front of the view.
    const glm::vec4 ahead = List().projection * List().view * glm::vec4(0, 0, 5, 1);
    EXPECT_GT(ahead.w, 0.0f) << "what is in front of the camera is in front of the view";
}

TEST_F(RenderSystemTest, LinesAreInLocalSpaceAndEachShapeBecomesTriangles) {
    auto& laser = Make("Laser");
    laser.GetTransform().SetPosition({0, 5, 0});
    auto& line = laser.AddComponent<LineRenderer>();
    // Three points make two segments, and 2 segments * 2 triangles * 3 corners = 12 vertices.
    line.positions = {{3, 0, 0}, {3, 0, 10}, {3, 0, 20}};
    line.startWidth = line.endWidth = 2.0f;
    // Every corner lies half the width away from the line through the points, which runs
    // along z through (3, height).
    auto expectBandAround = [this](float height) {
        ASSERT_EQ(device.LastUnlitVertexCount(), 12u) << "two segments, two triangles each";
        for (const UnlitVertex& v : List().unlit) {
            // Only x and y are measured, because the line runs along z. The distance is therefore
            // half the width, 1, whichever way the band is turned towards the camera.
            EXPECT_NEAR(glm::length(glm::vec2(v.position.x - 3.0f, v.position.y - height)), 1.0f, 1e-3f);
        }
    };
    Step();
    expectBandAround(5.0f);  // moved with its object
    // The same points now count as world positions, so the object's height of 5 no longer lifts
    // the band.
    line.useWorldSpace = true;
    Step();
    expectBandAround(0.0f);

    auto& smoke = Make("Smoke").AddComponent<ParticleSystem>();
    // With no automatic start and a rate of zero, the three particles emitted by hand are the only
    // ones.
    smoke.playOnAwake = false;
    smoke.rateOverTime = 0.0f;
    smoke.Emit(3);
    Make("Sign").AddComponent<SpriteRenderer>();
    Step();
    // The line keeps its 12 vertices, three particles add 18 and the sprite 6, which makes 36.
    EXPECT_EQ(device.LastUnlitVertexCount(), 12u + 3u * 6u + 6u);
}

TEST_F(RenderSystemTest, TextLaysOutOneQuadPerVisibleCharacterAnchoredAsAsked) {
    auto& label = Make("Label").AddComponent<TextMesh>();
    label.text = "AB\nC";
    label.anchor = TextAnchor::MiddleCenter;
    Step();
    const auto& unlit = List().unlit;
    // The line break gets no quad: three letters * 6 vertices = 18.
    ASSERT_EQ(unlit.size(), 18u);
    float left = 1e9f, right = -1e9f, top = -1e9f, bottom = 1e9f;
    for (const UnlitVertex& v : unlit) {
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        top = std::max(top, v.position.y);
        bottom = std::min(bottom, v.position.y);
        EXPECT_NE(v.uv, List().font->SolidUv()) << "glyphs sample the font";
    }
    // The sum of the two edges is twice the centre, so this lets the centre be off by 0.075. The
    // slack is needed because glyphs don't fill their cells evenly.
    EXPECT_NEAR(left + right, 0.0f, 0.15f) << "centred across";
    EXPECT_NEAR(top + bottom, 0.0f, 0.35f) << "centred up and down";
    EXPECT_GT(top - bottom, 1.2f) << "two lines tall";
    // The first letter of the first line is left of the second, both above the second line.
    EXPECT_LT(unlit[0].position.x, unlit[6].position.x);
    // Six vertices per letter put A at 0, B at 6 and C at 12.
    EXPECT_GT(unlit[0].position.y, unlit[12].position.y);
}

TEST_F(RenderSystemTest, AnEmptyScreenOrNoCameraDrawsNothing) {
    Make("Crate").AddComponent<MeshRenderer>();
    // A screen without width has no usable view, so the frame is drawn as if there were no camera
    // even though one is active.
    engine().Global<ScreenState>().width = 0;
    Step();
    EXPECT_FALSE(device.LastHadCamera());
    EXPECT_EQ(device.LastMeshCount(), 0u);
    engine().Global<ScreenState>().width = 640;
    Camera::Main(engine())->GetSceneObject().SetActive(false);
    Step();
    EXPECT_FALSE(device.LastHadCamera());
    EXPECT_EQ(device.Frames(), 2) << "the device is still told, so it can clear the screen";
}

TEST_F(RenderSystemTest, AMissingFontIsReportedOnceAndTextIsLeftOut) {
    engine().Global<FontLibrary>().SetFile("default", "/nonexistent/font.ttf");
    Make("Label").AddComponent<TextMesh>().text = "HP";
    // Three frames with the same missing font must still give one error, not one per frame.
    Frames(3);
    EXPECT_EQ(device.LastUnlitVertexCount(), 0u);
    ASSERT_EQ(logCapture.errors.size(), 1u);
    EXPECT_TRUE(logCapture.HasError("/nonexistent/font.ttf"));
}

TEST_F(RenderSystemTest, ANewRendererKindIsDrawnInTheOrderItWasSwitchedOn) {
    std::vector<Marker*> markers;
    for (int i = 0; i < 10; ++i) {
        markers.push_back(&Make("Marker").AddComponent<Marker>());
        markers.back()->id = static_cast<float>(i);
    }
    // Goes to the mesh list, so its id must not turn up among the ids read from the unlit
    // triangles.
    Make("Ball").AddComponent<OpaqueMarker>().id = 42.0f;
    auto drawnIds = [this] {
        std::vector<int> ids;
        // Steps by three because each marker adds one triangle, and its first vertex is enough to
        // read the id.
        for (std::size_t v = 0; v < List().unlit.size(); v += 3) {
            ids.push_back(static_cast<int>(List().unlit[v].color.x));
        }
        return ids;
    };
    Step();
    EXPECT_EQ(drawnIds(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    ASSERT_EQ(List().meshes.size(), 1u);
    EXPECT_EQ(List().meshes[0].color.x, 42.0f);
    const Transform& eye = Camera::Main(engine())->GetTransform();
    EXPECT_EQ(List().unlit[1].position - List().unlit[0].position, eye.Right()) << "seen from the camera";

    // Switching most of them off closes the gaps they leave; the rest keep their order, and
    // one switched on again goes to the end.
    for (int i : {0, 2, 3, 5, 6, 8}) {
        markers[static_cast<std::size_t>(i)]->SetEnabled(false);
    }
    // Switching six off leaves 1, 4, 7, 9. Marker 5 then joins at the end, and destroying 7 leaves
    // 1, 4, 9, 5.
    markers[5]->SetEnabled(true);
    engine().Destroy(markers[7]->GetSceneObject());
    Frames(2);
    EXPECT_EQ(drawnIds(), (std::vector<int>{1, 4, 9, 5}));
}

TEST_F(RenderSystemTest, OverlaysAreDrawnInSortingOrderEvenWithoutACamera) {
    auto& top = Make("Top").AddComponent<OverlayMarker>();
    top.id = 1.0f;
    top.order = 5;
    auto& bottom = Make("Bottom").AddComponent<OverlayMarker>();
    bottom.id = 2.0f;
    // Added last but with the lower order, so drawing in the order of adding would fail the test.
    bottom.order = -1;
    Camera::Main(engine())->GetSceneObject().SetActive(false);
    Step();
    EXPECT_FALSE(device.LastHadCamera());
    const auto& vertices = List().overlay.Vertices();
    ASSERT_EQ(vertices.size(), 6u);
    EXPECT_EQ(vertices[0].color.x, 2.0f) << "the lower sorting order first";
    EXPECT_EQ(vertices[3].color.x, 1.0f);
    EXPECT_EQ(vertices[1].position.x, 1280.0f) << "in the screen's pixels";
    bottom.SetEnabled(false);
    Step();
    EXPECT_EQ(List().overlay.Vertices().size(), 3u);
}

}  // namespace
