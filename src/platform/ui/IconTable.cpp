/*
 * Registers the icon table as an asset and reports icons without parts, since an empty list has no
 * part that could raise an error itself.
 */
#include "platform/ui/IconTable.h"

#include "platform/content/AssetRegistration.h"
#include "platform/content/FieldReader.h"

namespace platform {

namespace {
const AssetRegistration<IconTable> kRegistration("IconTable");
}  // namespace

void IconTable::AfterRead(FieldReader& reader) {
    for (const auto& [name, parts] : icons_) {
        if (parts.empty()) {
            reader.AddError(JsonPointerAppend("/icons", name), "an icon needs at least one part");
        }
    }
}

}  // namespace platform
