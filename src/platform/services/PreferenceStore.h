#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace platform {

// The key-value preference store: int, float and string values under string keys, kept in
// one JSON file. A key holds one value of one type; setting it with another type replaces
// it. Values live in memory until Save, which replaces the file atomically (a temporary
// file, synced, renamed over the old one); the file it replaces is kept beside it as
// FILE.bak. A file that cannot be read is moved aside, logged with its path, and the store
// loads the backup, or starts empty without one; so is anything at the path that is not a
// regular file (a folder, a FIFO, a device: renaming moves only its name, never reads it).
class PreferenceStore {
public:
    // A larger file is set aside unread: preferences are a few kilobytes.
    static constexpr std::uintmax_t kMaxFileBytes = 1u << 20;

    // An empty path keeps the store in memory only (Save does nothing and succeeds).
    explicit PreferenceStore(std::filesystem::path file = {});

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // The stored value, or `fallback` when the key is absent or holds another type.
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);

    // Writes every value to the file; false (with the reason logged) when it cannot, in which
    // case the previous file is left untouched.
    bool Save();

    const std::filesystem::path& File() const { return file_; }
    // Where an unreadable file was moved at load; empty when none was.
    const std::filesystem::path& SetAsidePath() const { return setAside_; }

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void LoadBackup(const std::filesystem::path& backup);
    static bool Parse(const std::string& text, std::map<std::string, Value>& loaded, std::string& reason);
    void RemoveLeftoverTemporary();
    // Moves the unreadable file aside and logs why, with `then`: what the store does next.
    void SetAside(const std::string& reason, const std::string& then);

    std::filesystem::path file_;
    std::filesystem::path setAside_;
    std::map<std::string, Value> values_;
    // The text of the file as last read or written whole: the backup the next save keeps.
    std::string lastGoodText_;
};

}  // namespace platform
