// The UI's icon and font tables are read by their own libraries, not as assets.
#include <nlohmann/json.hpp>

#include "platform/content/ForeignContent.h"
#include "platform/core/Log.h"
#include "platform/text/Font.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/IconLibrary.h"

namespace platform {

namespace {

ContentErrors CheckIcons(const std::filesystem::path& file, const std::string& relative) {
    return ForeignContent::CollectLoggedErrors(file, relative, [&file] { IconLibrary().Load(file); });
}

// Every font the table names is loaded too, so that a font the game cannot draw with is found here.
ContentErrors CheckFonts(const std::filesystem::path& file, const std::string& relative) {
    return ForeignContent::CollectLoggedErrors(file, relative, [&file] {
        FontLibrary fonts;
        fonts.LoadTable(file);
        for (const auto& [name, fontFile] : fonts.Files()) {
            std::string error;
            if (!Font::Open(fontFile, error)) {
                Log::Error("{}: {}: {}", file.string(),
                           (nlohmann::json::json_pointer("/fonts") / name).to_string(), error);
            }
        }
    });
}

const ForeignContentRegistration kIcons("ui/icons", &CheckIcons);
const ForeignContentRegistration kFonts("ui/fonts", &CheckFonts);

}  // namespace

}  // namespace platform
