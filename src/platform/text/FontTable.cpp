#include "platform/text/FontTable.h"

#include "platform/content/AssetRegistration.h"

namespace platform {

namespace {
const AssetRegistration<FontTable> kRegistration("FontTable");
}  // namespace

}  // namespace platform
