/*
 * Turns an ease name from JSON into an ease value, or reports an error at its place in the content
 * and leaves the value as it was.
 */
#include "audio/AuthoredEase.h"

#include <nlohmann/json.hpp>

#include "platform/content/FieldReader.h"

namespace railguard {

void AuthoredEase::ReadContent(platform::FieldReader& reader, const nlohmann::json& json,
                               const std::string& pointer) {
    if (!json.is_string()) {
        reader.AddError(pointer, "an ease must be a name such as \"Linear\" or \"OutQuad\"");
        return;
    }
    if (const auto ease = platform::ParseEase(json.get<std::string>())) {
        value = *ease;
        return;
    }
    // At most 40 characters of the name are quoted, which keeps the message short when the content
    // holds a very long string.
    reader.AddError(pointer, "unknown ease '" + json.get<std::string>().substr(0, 40) + "'");
}

}  // namespace railguard
