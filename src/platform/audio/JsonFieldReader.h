#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// Reads fields of authored JSON with checks, and logs every problem as an error naming the
// file, the JSON path and what was expected; the caller asks Ok() at the end and gives up on
// the asset when anything was wrong. A missing field takes its default; a field of the wrong
// kind or out of range is an error and takes the default too, so reading goes on and every
// problem of a file is reported at once.
class JsonFieldReader {
public:
    explicit JsonFieldReader(std::string file) : file_(std::move(file)) {}

    bool Ok() const { return errors_ == 0; }
    int ErrorCount() const { return errors_; }
    const std::string& File() const { return file_; }

    void Error(std::string_view path, std::string_view message);

    // `path` is the object's own path ("" for the root, "layers[2]"); keys are appended.
    float Number(const nlohmann::json& object, std::string_view path, const char* key, float fallback,
                 float min, float max);
    int Integer(const nlohmann::json& object, std::string_view path, const char* key, int fallback, int min,
                int max);
    bool Bool(const nlohmann::json& object, std::string_view path, const char* key, bool fallback);
    std::string String(const nlohmann::json& object, std::string_view path, const char* key,
                       std::string fallback = {});
    // An error for every key of `object` that is not in `known` (a misspelt field would
    // otherwise be ignored without a word).
    void CheckKeys(const nlohmann::json& object, std::string_view path,
                   std::initializer_list<std::string_view> known);
    // True when `object` is a JSON object; else an error.
    bool IsObject(const nlohmann::json& object, std::string_view path);

    static std::string Join(std::string_view path, std::string_view key);
    static std::string Index(std::string_view path, std::size_t index);

private:
    std::string file_;
    int errors_ = 0;
};

}  // namespace platform
