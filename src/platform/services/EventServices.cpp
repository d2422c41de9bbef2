/*
 * Sets up both event services as files in one folder. Services held before are destroyed, so raw
 * pointers to them become invalid.
 */
#include "platform/services/EventServices.h"

#include "platform/services/FileAnalyticsEvents.h"
#include "platform/services/FileInstallAttribution.h"

namespace platform {

void EventServices::UseFolder(const std::filesystem::path& folder) {
    analytics = std::make_unique<FileAnalyticsEvents>(folder / kAnalyticsFile);
    attribution = std::make_unique<FileInstallAttribution>(folder / kAttributionFile);
}

}  // namespace platform
