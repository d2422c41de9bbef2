#pragma once

#include <glm/vec2.hpp>

#include "platform/content/EnumNames.h"
#include "platform/render/Color.h"
#include "platform/render/Material.h"

namespace platform {

// A material as content authors it: the shader and the properties it uses. A renderer makes
// its own Material from it when it is created.
struct MaterialDef {
    ShaderKind shader = ShaderKind::Lit;
    Color color{1.0f};              // "_Color"
    Color topColor{1.0f};           // "_TopColor" of the vertical blend
    Color bottomColor{1.0f};        // "_BottomColor" of the vertical blend
    Color stripeColor{1.0f};        // "_StripeColor" of the stripes
    glm::vec2 textureScale{1.0f};   // of "_MainTex"
    glm::vec2 textureOffset{0.0f};  // of "_MainTex"

    Material Build() const;

    template <class V>
    void VisitFields(V& v) {
        v("shader", shader);
        v("color", color);
        v("topColor", topColor);
        v("bottomColor", bottomColor);
        v("stripeColor", stripeColor);
        v("textureScale", textureScale);
        v("textureOffset", textureOffset);
    }
};

}  // namespace platform

template <>
struct platform::EnumNames<platform::ShaderKind> {
    static constexpr std::array<std::string_view, 4> names{"Lit", "VerticalBlend", "Unlit", "Striped"};
};
