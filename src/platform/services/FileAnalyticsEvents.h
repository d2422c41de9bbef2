#pragma once

#include <filesystem>

#include "platform/services/IAnalyticsEvents.h"
#include "platform/services/JsonLinesFile.h"

namespace platform {

// Analytics events kept on this machine: each reported event becomes one line of the file,
// {"event": NAME, "parameters": {KEY: VALUE, ...}}, written when the events are flushed.
class FileAnalyticsEvents final : public IAnalyticsEvents {
public:
    explicit FileAnalyticsEvents(std::filesystem::path file) : file_(std::move(file)) {}

    void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void Flush() override;

    const JsonLinesFile& Lines() const { return file_; }

private:
    JsonLinesFile file_;
};

}  // namespace platform
