#pragma once

#include <map>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/render/Color.h"

namespace platform {

// How a material is shaded.
enum class ShaderKind {
    Lit,            // "_Color", lit by the directional light and the ambient colour
    VerticalBlend,  // blends "_BottomColor" at the mesh's bottom to "_TopColor" at its top, lit
    Unlit,          // "_Color" as it is, no light (lasers, glowing parts)
    Striped,        // lit bands of "_Color" and "_StripeColor" across the mesh's length (z),
                    // laid like a texture: "_MainTex" scale y is the number of band pairs,
                    // its offset y slides them (scrolling tracks)
};

// Colours and texture offsets by property name. Each renderer holds its own copy, so a
// change made through one renderer never shows on another.
class Material {
public:
    Material() = default;
    explicit Material(Color color, ShaderKind shader = ShaderKind::Lit);

    ShaderKind Shader() const { return shader_; }
    void SetShader(ShaderKind shader) { shader_ = shader; }

    // The main colour, "_Color".
    Color GetColor() const { return GetColor("_Color"); }
    void SetColor(Color color) { SetColor("_Color", color); }

    // White for a property never set.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color color);
    bool HasColor(std::string_view name) const;

    // (0, 0) for a texture never offset.
    glm::vec2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, glm::vec2 offset);
    // How many times a texture repeats across the mesh; (1, 1) when never set.
    glm::vec2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, glm::vec2 scale);

private:
    ShaderKind shader_ = ShaderKind::Lit;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, glm::vec2, std::less<>> offsets_;
    std::map<std::string, glm::vec2, std::less<>> scales_;
};

}  // namespace platform
