/*
 * Builds one ordered JSON object per event and flushes it before SendEvent returns.
 */
#include "platform/services/FileInstallAttribution.h"

#include <nlohmann/json.hpp>

namespace platform {

void FileInstallAttribution::SendEvent(const std::string& name, const AttributionParameters& parameters) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) {
        values[key] = value;
    }
    nlohmann::ordered_json line;
    line["event"] = name;
    line["parameters"] = std::move(values);
    file_.Append(line);
    // When the write fails the line stays buffered, so the next SendEvent tries it again with its
    // own.
    file_.Flush();
}

}  // namespace platform
