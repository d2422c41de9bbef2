#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/IconPart.h"
#include "platform/ui/UiShapes.h"

namespace platform {

// Icons drawn from shape recipes in a content file (an IconTable): each icon is a list of
// parts in a unit box. Icons scale to any size without blurring.
class IconLibrary {
public:
    using Part = IconPart;

    // Loads an IconTable file. Every problem is logged as `file: /json/pointer: what is
    // wrong`; icons with a problem are left out, the rest load. Returns the number of problems.
    int Load(const std::filesystem::path& file);

    bool Has(const std::string& name) const { return icons_.contains(name); }
    std::vector<std::string> Names() const;
    // The icon fitted into `box`, tinted; empty for an unknown name.
    Shape Build(const std::string& name, const UiRect& box, glm::vec4 tint) const;

private:
    std::map<std::string, std::vector<Part>> icons_;
};

}  // namespace platform
