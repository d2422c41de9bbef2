// The UI's icon and font tables are read by their own libraries, not as assets.
#include "platform/content/ForeignContent.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/IconLibrary.h"

namespace platform {

namespace {

ContentErrors CheckIcons(const std::filesystem::path& file, const std::string& relative) {
    return ForeignContent::CollectLoggedErrors(file, relative, [&file] { IconLibrary().Load(file); });
}

ContentErrors CheckFonts(const std::filesystem::path& file, const std::string& relative) {
    return ForeignContent::CollectLoggedErrors(file, relative, [&file] { FontLibrary().LoadTable(file); });
}

const ForeignContentRegistration kIcons("ui/icons", &CheckIcons);
const ForeignContentRegistration kFonts("ui/fonts", &CheckFonts);

}  // namespace

}  // namespace platform
