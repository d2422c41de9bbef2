/*
 * Stores shader properties in three separate maps keyed by name, for colours, texture offsets and
 * texture scales. Getters return a default for an absent name without inserting it, so reading a
 * colour never changes what HasColor reports.
 */
#include "platform/render/Material.h"

namespace platform {

// Stores the main colour even when it is white, so HasColor("_Color") is true here but false after
// default construction.
Material::Material(Color color, ShaderKind shader) : shader_(shader) {
    SetColor(color);
}

Color Material::GetColor(std::string_view name) const {
    // The maps compare with std::less<>, so a string_view can be looked up without building a
    // std::string; setters build one just for a new name.
    auto it = colors_.find(name);
    return it == colors_.end() ? Color(1.0f) : it->second;
}

void Material::SetColor(std::string_view name, Color color) {
    auto it = colors_.find(name);
    if (it == colors_.end()) {
        colors_.emplace(std::string(name), color);
    } else {
        it->second = color;
    }
}

bool Material::HasColor(std::string_view name) const {
    return colors_.find(name) != colors_.end();
}

glm::vec2 Material::GetTextureOffset(std::string_view name) const {
    auto it = offsets_.find(name);
    return it == offsets_.end() ? glm::vec2(0.0f) : it->second;
}

void Material::SetTextureOffset(std::string_view name, glm::vec2 offset) {
    auto it = offsets_.find(name);
    if (it == offsets_.end()) {
        offsets_.emplace(std::string(name), offset);
    } else {
        it->second = offset;
    }
}

glm::vec2 Material::GetTextureScale(std::string_view name) const {
    auto it = scales_.find(name);
    return it == scales_.end() ? glm::vec2(1.0f) : it->second;
}

void Material::SetTextureScale(std::string_view name, glm::vec2 scale) {
    auto it = scales_.find(name);
    if (it == scales_.end()) {
        scales_.emplace(std::string(name), scale);
    } else {
        it->second = scale;
    }
}

}  // namespace platform
