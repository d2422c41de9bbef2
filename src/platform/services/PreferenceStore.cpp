#include "platform/services/PreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace platform {

namespace {

constexpr int kFormatVersion = 1;

// Writes all of `text` to `path` and flushes it to the disk.
bool WriteSynced(const std::filesystem::path& path, const std::string& text, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = std::strerror(errno);
            ::close(fd);
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::fsync(fd) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    if (!file_.empty()) {
        Load();
    }
}

void PreferenceStore::Load() {
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) {
        return;
    }
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        SetAside("it cannot be opened");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        SetAside("it is not a JSON object");
        return;
    }
    const auto version = json.find("version");
    if (version == json.end() || !version->is_number_integer() || version->get<int>() != kFormatVersion) {
        SetAside("its format version is not " + std::to_string(kFormatVersion));
        return;
    }
    std::map<std::string, Value> loaded;
    for (const char* section : {"int", "float", "string"}) {
        const auto it = json.find(section);
        if (it == json.end()) {
            continue;
        }
        if (!it->is_object()) {
            SetAside(std::string("/") + section + " is not an object");
            return;
        }
        for (const auto& [key, value] : it->items()) {
            const std::string s = section;
            if (s == "int" && value.is_number_integer()) {
                loaded[key] = value.get<int>();
            } else if (s == "float" && value.is_number()) {
                loaded[key] = value.get<float>();
            } else if (s == "string" && value.is_string()) {
                loaded[key] = value.get<std::string>();
            } else {
                SetAside("/" + s + "/" + key + " is not a " + s);
                return;
            }
        }
    }
    values_ = std::move(loaded);
}

void PreferenceStore::SetAside(const std::string& reason) {
    const auto stamp = fmt::format("{:%Y%m%d-%H%M%S}", fmt::localtime(std::time(nullptr)));
    std::filesystem::path target = file_;
    target += ".corrupt-" + stamp;
    for (int n = 1; std::filesystem::exists(target); ++n) {
        target = file_;
        target += ".corrupt-" + stamp + "-" + std::to_string(n);
    }
    std::error_code error;
    std::filesystem::rename(file_, target, error);
    if (error) {
        Log::Error("Preferences {} cannot be read ({}) nor moved aside ({}); starting empty", file_.string(),
                   reason, error.message());
        return;
    }
    setAside_ = target;
    Log::Error("Preferences {} cannot be read ({}); kept as {}, starting empty", file_.string(), reason,
               target.string());
}

bool PreferenceStore::HasKey(const std::string& key) const { return values_.contains(key); }

void PreferenceStore::DeleteKey(const std::string& key) { values_.erase(key); }

void PreferenceStore::DeleteAll() { values_.clear(); }

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    const auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : fallback;
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
    const auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second)
                                                                            : fallback;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    const auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<std::string>(it->second)
               ? std::get<std::string>(it->second)
               : fallback;
}

void PreferenceStore::SetInt(const std::string& key, int value) { values_[key] = value; }

void PreferenceStore::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        // JSON has no NaN or infinity; storing one would make the next load fail.
        Log::Error("Preference {} not set: {} is not a finite number", key, value);
        return;
    }
    values_[key] = value;
}

void PreferenceStore::SetString(const std::string& key, std::string value) { values_[key] = std::move(value); }

bool PreferenceStore::Save() {
    if (file_.empty()) {
        return true;
    }
    nlohmann::json json = {{"version", kFormatVersion},
                           {"int", nlohmann::json::object()},
                           {"float", nlohmann::json::object()},
                           {"string", nlohmann::json::object()}};
    for (const auto& [key, value] : values_) {
        std::visit(
            [&json, &key](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, int>) {
                    json["int"][key] = v;
                } else if constexpr (std::is_same_v<V, float>) {
                    json["float"][key] = v;
                } else {
                    json["string"][key] = v;
                }
            },
            value);
    }
    std::error_code fsError;
    if (file_.has_parent_path()) {
        std::filesystem::create_directories(file_.parent_path(), fsError);
    }
    std::filesystem::path temporary = file_;
    temporary += ".tmp";
    std::string error;
    if (!WriteSynced(temporary, json.dump(2) + "\n", error)) {
        Log::Error("Preferences cannot be saved to {}: {}", temporary.string(), error);
        std::filesystem::remove(temporary, fsError);
        return false;
    }
    std::filesystem::rename(temporary, file_, fsError);
    if (fsError) {
        Log::Error("Preferences cannot replace {}: {}", file_.string(), fsError.message());
        std::filesystem::remove(temporary, fsError);
        return false;
    }
    SyncFolder(file_.parent_path());
    return true;
}

}  // namespace platform
