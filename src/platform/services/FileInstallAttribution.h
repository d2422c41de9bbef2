#pragma once

#include <filesystem>

#include "platform/services/IInstallAttribution.h"
#include "platform/services/JsonLinesFile.h"

namespace platform {

// Install-attribution events kept on this machine: each event is written at once as one
// line of the file, {"event": NAME, "parameters": {KEY: "VALUE", ...}}.
class FileInstallAttribution final : public IInstallAttribution {
public:
    explicit FileInstallAttribution(std::filesystem::path file) : file_(std::move(file)) {}

    void SendEvent(const std::string& name, const AttributionParameters& parameters) override;

    const JsonLinesFile& Lines() const { return file_; }

private:
    JsonLinesFile file_;
};

}  // namespace platform
