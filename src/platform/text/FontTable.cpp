/*
 * Registers the font table asset and, in the thorough check, opens each listed font, turning a
 * failure into an error that points at the name's entry under /fonts.
 */
#include "platform/text/FontTable.h"

#include "platform/content/AssetRegistration.h"
#include "platform/content/ContentError.h"
#include "platform/text/Font.h"

namespace platform {

namespace {
const AssetRegistration<FontTable> kRegistration("FontTable");
}  // namespace

void FontTable::CheckThoroughly(ContentErrors& errors) const {
    for (const auto& [name, file] : fonts_) {
        std::string error;
        if (!Font::Open(file, error)) {
            errors.push_back({File(), JsonPointerAppend("/fonts", name), error});
        }
    }
}

}  // namespace platform
