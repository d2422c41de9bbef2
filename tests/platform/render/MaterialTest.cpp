/*
 * Exercises the named colours, texture offsets and texture scales of a material, from their
 * defaults through overwriting to reading back, and then what happens when one material is given
 * to two renderers. The fixture supplies the engine in which the renderers' objects are made.
 */
#include <gtest/gtest.h>

#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace {

using platform::Color;
using platform::Material;
using platform::MeshRenderer;

class MaterialTest : public testsupport::EngineFixture {};

TEST_F(MaterialTest, PropertiesReadBackAndUnsetOnesHaveDefaults) {
    Material m(Color(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(m.GetColor(), Color(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(m.GetColor("_Color"), m.GetColor());
    EXPECT_FALSE(m.HasColor("_TopColor"));
    // An unset colour reads as white, so HasColor is the way to tell "not set" from "set to
    // white".
    EXPECT_EQ(m.GetColor("_TopColor"), Color(1.0f));
    m.SetColor("_TopColor", Color(0, 1, 0, 1));
    // A second write to the same name replaces the first value.
    m.SetColor("_TopColor", Color(0, 0, 1, 1));
    EXPECT_EQ(m.GetColor("_TopColor"), Color(0, 0, 1, 1));
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), glm::vec2(0.0f));
    m.SetTextureOffset("_MainTex", {0.0f, 0.25f});
    m.SetTextureOffset("_BumpMap", {0.0f, 0.5f});
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), glm::vec2(0.0f, 0.25f));
    EXPECT_EQ(m.GetTextureOffset("_BumpMap"), glm::vec2(0.0f, 0.5f));
    EXPECT_EQ(m.GetTextureScale("_MainTex"), glm::vec2(1.0f));
    m.SetTextureScale("_MainTex", {2.0f, 6.0f});
    EXPECT_EQ(m.GetTextureScale("_MainTex"), glm::vec2(2.0f, 6.0f));
}

// Two health bars made from the same authored material must not share their colours.
TEST_F(MaterialTest, EachRendererChangesOnlyItsOwnMaterial) {
    Material authored(Color(1.0f), platform::ShaderKind::VerticalBlend);
    authored.SetColor("_TopColor", Color(0, 1, 0, 1));
    auto& a = Make("A").AddComponent<MeshRenderer>();
    auto& b = Make("B").AddComponent<MeshRenderer>();
    a.SetMaterial(authored);
    b.SetMaterial(authored);
    // GetMaterial gives access to the renderer's own copy, so turning the top colour of a red
    // leaves b and the local material green.
    a.GetMaterial().SetColor("_TopColor", Color(1, 0, 0, 1));
    EXPECT_EQ(a.GetMaterial().GetColor("_TopColor"), Color(1, 0, 0, 1));
    EXPECT_EQ(b.GetMaterial().GetColor("_TopColor"), Color(0, 1, 0, 1));
    EXPECT_EQ(authored.GetColor("_TopColor"), Color(0, 1, 0, 1));
}

}  // namespace
