#pragma once

#include <filesystem>
#include <memory>

#include "platform/services/IAnalyticsEvents.h"
#include "platform/services/IInstallAttribution.h"

namespace platform {

// The outside event services of a run (engine.Global<EventServices>()). Either may be none,
// as in a test that does not ask for them; then events to it go nowhere.
struct EventServices {
    static constexpr const char* kAnalyticsFile = "analytics.jsonl";
    static constexpr const char* kAttributionFile = "attribution.jsonl";

    // Both services as files in `folder`.
    void UseFolder(const std::filesystem::path& folder);

    std::unique_ptr<IAnalyticsEvents> analytics;
    std::unique_ptr<IInstallAttribution> attribution;
};

}  // namespace platform
