#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/content/ContentError.h"
#include "platform/content/FieldReader.h"

namespace testsupport {

// Reads a T from JSON text the way the asset database would; bad text throws.
template <class T>
std::unique_ptr<T> ReadContent(const std::string& text) {
    auto object = std::make_unique<T>();
    platform::ContentErrors errors;
    platform::FieldReader reader("test.json", errors);
    reader.ReadObject(nlohmann::json::parse(text), "", *object);
    if (!errors.empty()) {
        throw platform::ContentException(errors);
    }
    return object;
}

}  // namespace testsupport
