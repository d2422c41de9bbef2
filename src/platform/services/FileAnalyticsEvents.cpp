/*
 * Builds one ordered JSON object per event, so parameters keep their given order, and leaves it in
 * the line file's buffer until Flush.
 */
#include "platform/services/FileAnalyticsEvents.h"

#include <nlohmann/json.hpp>

namespace platform {

void FileAnalyticsEvents::ReportEvent(const std::string& name, const AnalyticsParameters& parameters) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) {
        // Keeps the value's own JSON type, so a bool is written as true, not 1; a repeated key
        // keeps its last value.
        std::visit([&values, &key](const auto& v) { values[key] = v; }, value);
    }
    nlohmann::ordered_json line;
    line["event"] = name;
    line["parameters"] = std::move(values);
    file_.Append(line);
}

void FileAnalyticsEvents::Flush() {
    file_.Flush();
}

}  // namespace platform
