/*
 * Looks up one field at a time and checks its kind and range. A missing field quietly gives the
 * fallback, while a bad one goes through Error, which logs it and raises the count behind Ok(),
 * and then gives the fallback too. Join and Index build the paths that the messages carry.
 */
#include "platform/audio/JsonFieldReader.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace platform {

namespace {
// Keeps messages short: a dump of more than 40 bytes is cut to 37 plus the three dots.
std::string Shown(const nlohmann::json& value) {
    std::string text = value.dump();
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}
}  // namespace

std::string JsonFieldReader::Join(std::string_view path, std::string_view key) {
    return path.empty() ? std::string(key) : std::string(path) + "." + std::string(key);
}

std::string JsonFieldReader::Index(std::string_view path, std::size_t index) {
    return std::string(path) + "[" + std::to_string(index) + "]";
}

void JsonFieldReader::Error(std::string_view path, std::string_view message) {
    ++errors_;
    Log::Error("{}: {}: {}", file_, path.empty() ? "(root)" : path, message);
}

float JsonFieldReader::Number(const nlohmann::json& object, std::string_view path, const char* key,
                              float fallback, float min, float max) {
    // find also gives end() when `object` is not a JSON object, so that case takes the fallback
    // without an error; IsObject is the check that reports it.
    const auto it = object.find(key);
    if (it == object.end()) {
        return fallback;
    }
    // get<double>() would throw on a string or an object, so other kinds become NaN here and are
    // refused below. Both limits are allowed values.
    const double value = it->is_number() ? it->get<double>() : std::nan("");
    if (!it->is_number() || !std::isfinite(value) || value < min || value > max) {
        Error(Join(path, key), fmt::format("expected a number from {} to {}, got {}", min, max, Shown(*it)));
        return fallback;
    }
    return static_cast<float>(value);
}

int JsonFieldReader::Integer(const nlohmann::json& object, std::string_view path, const char* key,
                             int fallback, int min, int max) {
    const auto it = object.find(key);
    if (it == object.end()) {
        return fallback;
    }
    // A number written as 3.0 is parsed as floating point and refused. The range is tested on 64
    // bits before narrowing, so 4294967297 is an error and does not turn into 1.
    if (!it->is_number_integer() || it->get<std::int64_t>() < min || it->get<std::int64_t>() > max) {
        Error(Join(path, key),
              fmt::format("expected a whole number from {} to {}, got {}", min, max, Shown(*it)));
        return fallback;
    }
    return static_cast<int>(it->get<std::int64_t>());
}

bool JsonFieldReader::Bool(const nlohmann::json& object, std::string_view path, const char* key,
                           bool fallback) {
    const auto it = object.find(key);
    if (it == object.end()) {
        return fallback;
    }
    if (!it->is_boolean()) {
        Error(Join(path, key), fmt::format("expected true or false, got {}", Shown(*it)));
        return fallback;
    }
    return it->get<bool>();
}

std::string JsonFieldReader::String(const nlohmann::json& object, std::string_view path, const char* key,
                                    std::string fallback) {
    const auto it = object.find(key);
    if (it == object.end()) {
        return fallback;
    }
    if (!it->is_string()) {
        Error(Join(path, key), fmt::format("expected a string, got {}", Shown(*it)));
        return fallback;
    }
    return it->get<std::string>();
}

void JsonFieldReader::CheckKeys(const nlohmann::json& object, std::string_view path,
                                std::initializer_list<std::string_view> known) {
    // Leaves the wrong kind to IsObject; items() on an array would offer its indices as keys.
    if (!object.is_object()) {
        return;
    }
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            Error(Join(path, key), "unknown field");
        }
    }
}

bool JsonFieldReader::IsObject(const nlohmann::json& object, std::string_view path) {
    if (object.is_object()) {
        return true;
    }
    Error(path, fmt::format("expected an object, got {}", Shown(object)));
    return false;
}

}  // namespace platform
