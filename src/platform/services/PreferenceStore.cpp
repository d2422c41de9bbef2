/*
 * Loads typed values from a JSON file into a map, serves reads and changes from that map, and
 * writes the whole map back on Save. Loading reads the file, parses it and, when either step
 * fails, moves the file aside and tries the backup through the same two steps. Saving writes a
 * temporary file, then the backup, then renames the temporary file into place and syncs the
 * folder; that order keeps a loadable file on disk at each point. lastGoodText_ links the two
 * paths: a successful load or save sets it, and the next save writes it out as the backup.
 */
#include "platform/services/PreferenceStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace platform {

namespace {

// Parse refuses any other number, so raising this sets existing files aside unless Parse also
// learns to read the old version.
constexpr int kFormatVersion = 1;

// Appends to the full name, so prefs.json gives prefs.json.tmp in the same folder. Save relies on
// that, because a rename cannot cross file systems.
std::filesystem::path TemporaryOf(const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    return temporary;
}

std::filesystem::path BackupOf(const std::filesystem::path& file) {
    std::filesystem::path backup = file;
    backup += ".bak";
    return backup;
}

// The value as an int, or none when it is not an integer or does not fit in 32 bits (the JSON
// reader would wrap it silently).
std::optional<int> ToInt(const nlohmann::json& value) {
    // Must come before the signed test, which is also true for unsigned numbers:
    // 18446744073709551615 read as a signed 64-bit value would turn into -1 and pass the range
    // check. The parser stores non-negative integers as unsigned, so 3000000000 is refused here
    // and -5 goes on to the signed branch.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        return v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                   ? std::optional<int>(static_cast<int>(v))
                   : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()
                   ? std::optional<int>(static_cast<int>(v))
                   : std::nullopt;
    }
    // Numbers with a fraction or exponent end here too, so 1.0 is refused as an int rather than
    // truncated.
    return std::nullopt;
}

// The value as a finite float, or none.
std::optional<float> ToFloat(const nlohmann::json& value) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    // Read as a double so that a number beyond the float range, such as 1e39, is caught before the
    // narrowing cast. Integers are accepted: 2 loads as 2.0.
    const auto v = value.get<double>();
    return std::isfinite(v) && std::abs(v) <= std::numeric_limits<float>::max()
               ? std::optional<float>(static_cast<float>(v))
               : std::nullopt;
}

// Reads the whole of `path` into `text` when it is a regular file of at most the cap. Nothing
// but a regular file is opened, and that without blocking, so that a FIFO or a device in its
// place can neither stall the game nor be read for ever.
bool ReadRegularFile(const std::filesystem::path& path, std::string& text, std::string& reason) {
    struct stat info {};
    // stat follows links, so a link to a regular file is read like the file itself.
    if (::stat(path.c_str(), &info) != 0) {
        reason = std::string("it cannot be reached: ") + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = "it is not a regular file";
        return false;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = std::string("it cannot be opened: ") + std::strerror(errno);
        return false;
    }
    bool ok = false;
    // Checked again on the open descriptor, because the path may have come to name something else
    // since stat. The size used below comes from this second look.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        reason = "it is not a regular file";
    } else if (static_cast<std::uintmax_t>(info.st_size) > PreferenceStore::kMaxFileBytes) {
        reason = "it is larger than " + std::to_string(PreferenceStore::kMaxFileBytes) + " bytes";
    } else {
        // The size is fixed here, so bytes appended later are not read. An empty file succeeds
        // with empty text, which Parse then refuses as invalid JSON.
        text.resize(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        ok = true;
        while (done < text.size()) {
            const ssize_t got = ::read(fd, text.data() + done, text.size() - done);
            // A signal interrupted the call before it read anything, so the same range is asked
            // for again.
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                reason = got < 0 ? std::string("it cannot be read: ") + std::strerror(errno)
                                 : "it shrank while read";
                ok = false;
                break;
            }
            done += static_cast<std::size_t>(got);
        }
    }
    ::close(fd);
    return ok;
}

// Writes all of `text` to `path` and flushes it to the disk. Opened without blocking, so a
// FIFO standing at the path fails the save rather than hanging it.
bool WriteSynced(const std::filesystem::path& path, const std::string& text, std::string& error) {
    // Truncation happens at once, so a later failure leaves a partial file at the path. Save
    // therefore passes the temporary file or the backup here, never the current preferences file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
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
            // Taken before close, which may overwrite errno.
            error = std::strerror(errno);
            ::close(fd);
            return false;
        }
        // write may accept fewer bytes than it was given, so the loop goes on from where it
        // stopped.
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // Without this sync, the rename in Save could reach the disk before the data does, and a power
    // loss would leave an empty or partial file under the final name.
    if (::fsync(fd) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    // Some file systems report a failed write only at close, so this result counts as well.
    if (::close(fd) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

// Syncs the folder entry, so the rename itself survives a power loss and not just the file's
// contents. An empty folder means the path had no parent part, so the current directory is used.
// Failures are ignored, as the new file is already in place by then.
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

// Leaves the store in one of three states: the file's values, the backup's values, or empty. No
// failure is returned to the caller; it shows in the log and, when the move worked, in setAside_.
void PreferenceStore::Load() {
    RemoveLeftoverTemporary();
    std::error_code error;
    // Looks at the name itself without following a link, so a dangling link counts as present and
    // is set aside. A missing file is an ordinary first start: nothing is logged and the backup is
    // not consulted.
    const auto status = std::filesystem::symlink_status(file_, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return;
    }
    std::string text;
    std::string reason;
    if (!ReadRegularFile(file_, text, reason) || !Parse(text, values_, reason)) {
        // Parse fills the map as it goes, so a failure halfway leaves the entries before the bad
        // one.
        values_.clear();
        const std::filesystem::path backup = BackupOf(file_);
        const bool hasBackup =
            std::filesystem::symlink_status(backup, error).type() != std::filesystem::file_type::not_found;
        // Moved before the backup is loaded, so that the next Save does not replace the unreadable
        // file. Whether a backup exists is worked out first because the log message says what
        // happens next.
        SetAside(reason, hasBackup ? "loading its backup " + backup.string() : std::string("starting empty"));
        if (hasBackup) {
            LoadBackup(backup);
        }
        return;
    }
    // Kept only after a full parse, so the next Save backs up text that is known to load.
    lastGoodText_ = std::move(text);
}

// Runs after the main file has failed. If the backup fails too, it stays where it is, and
// lastGoodText_ stays empty, so the next Save does not overwrite it.
void PreferenceStore::LoadBackup(const std::filesystem::path& backup) {
    std::string text;
    std::string reason;
    if (!ReadRegularFile(backup, text, reason) || !Parse(text, values_, reason)) {
        values_.clear();
        Log::Error("Preferences backup {} cannot be read either ({}); starting empty", backup.string(),
                   reason);
        return;
    }
    Log::Warning("Preferences: loaded the previous good save from {}", backup.string());
    // The next Save therefore writes the backup again with the text it already held.
    lastGoodText_ = std::move(text);
}

// Stops at the first bad entry with `reason` set, leaving `loaded` partly filled for the caller to
// clear. A missing section counts as empty, and unknown top-level members are ignored.
bool PreferenceStore::Parse(const std::string& text, std::map<std::string, Value>& loaded,
                            std::string& reason) {
    // With exceptions turned off, broken input comes back as a discarded value.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        reason = "it is not valid JSON";
        return false;
    }
    if (!json.is_object()) {
        reason = "it is not a JSON object";
        return false;
    }
    const auto version = json.find("version");
    // ToInt gives none for a version that is not an integer, and none never equals the constant,
    // so 1.0 and "1" are refused as well.
    if (version == json.end() || ToInt(*version) != kFormatVersion) {
        reason = "its format version is not " + std::to_string(kFormatVersion);
        return false;
    }
    // The order matters when one key stands in several sections: the later section replaces the
    // earlier, so string wins over float and float over int.
    for (const char* section : {"int", "float", "string"}) {
        const auto it = json.find(section);
        if (it == json.end()) {
            continue;
        }
        if (!it->is_object()) {
            reason = std::string("/") + section + " is not an object";
            return false;
        }
        const std::string s = section;
        for (const auto& [key, value] : it->items()) {
            // The pointer type escapes the key, so the message stays unambiguous: key a/b under
            // int is reported as /int/a~1b.
            const std::string pointer = (nlohmann::json::json_pointer("/" + s) / key).to_string();
            if (s == "int") {
                // Tests whether a value is present, not whether it is nonzero, so a stored 0 loads
                // as 0.
                if (const auto v = ToInt(value)) {
                    loaded[key] = *v;
                    continue;
                }
                reason = pointer + " is not a 32-bit integer";
                return false;
            }
            if (s == "float") {
                if (const auto v = ToFloat(value)) {
                    loaded[key] = *v;
                    continue;
                }
                reason = pointer + " is not a finite float";
                return false;
            }
            if (!value.is_string()) {
                reason = pointer + " is not a string";
                return false;
            }
            loaded[key] = value.get<std::string>();
        }
    }
    return true;
}

void PreferenceStore::RemoveLeftoverTemporary() {
    const std::filesystem::path temporary = TemporaryOf(file_);
    std::error_code error;
    // The link itself is examined, so a link under this name is removed without touching its
    // target. A folder of that name cannot come from a save and is left alone.
    const auto status = std::filesystem::symlink_status(temporary, error);
    if (error || status.type() == std::filesystem::file_type::not_found ||
        status.type() == std::filesystem::file_type::directory) {
        return;
    }
    // Only a save killed between writing and renaming leaves it; it may be incomplete.
    if (std::filesystem::remove(temporary, error)) {
        Log::Warning("Preferences: removed {}, left by a save that did not finish", temporary.string());
    } else if (error) {
        Log::Warning("Preferences: {} is left by a save that did not finish and cannot be removed: {}",
                     temporary.string(), error.message());
    }
}

void PreferenceStore::SetAside(const std::string& reason, const std::string& then) {
    const auto stamp = fmt::format("{:%Y%m%d-%H%M%S}", fmt::localtime(std::time(nullptr)));
    std::filesystem::path target = file_;
    target += ".corrupt-" + stamp;
    // Files set aside within the same second share a stamp, and a rename would replace an earlier
    // one. The name therefore goes from FILE.corrupt-STAMP to FILE.corrupt-STAMP-1, then -2, until
    // one is free.
    for (int n = 1; std::filesystem::exists(target); ++n) {
        target = file_;
        target += ".corrupt-" + stamp + "-" + std::to_string(n);
    }
    std::error_code error;
    std::filesystem::rename(file_, target, error);
    if (error) {
        Log::Error("Preferences {} cannot be read ({}) nor moved aside ({}); {}", file_.string(), reason,
                   error.message(), then);
        return;
    }
    // Set only once the move has worked, so the path stays empty while the unreadable file is
    // still in its old place.
    setAside_ = target;
    Log::Error("Preferences {} cannot be read ({}); kept as {}, {}", file_.string(), reason, target.string(),
               then);
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return values_.contains(key);
}

// Changes only the map; the key stays in the file until the next Save. An absent key is no error.
void PreferenceStore::DeleteKey(const std::string& key) {
    values_.erase(key);
}

void PreferenceStore::DeleteAll() {
    values_.clear();
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    const auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second)
                                                                          : fallback;
}

// Types are not converted: an int 5 under the key gives the fallback here, not 5.0.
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

void PreferenceStore::SetInt(const std::string& key, int value) {
    values_[key] = value;
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    // A refused value leaves whatever the key held before.
    if (!std::isfinite(value)) {
        // JSON has no NaN or infinity; storing one would make the next load fail.
        Log::Error("Preference {} not set: {} is not a finite number", key, value);
        return;
    }
    values_[key] = value;
}

void PreferenceStore::SetString(const std::string& key, std::string value) {
    values_[key] = std::move(value);
}

// Each step that can fail before the rename leaves the current file as it was, and the temporary
// file is removed on failure.
bool PreferenceStore::Save() {
    if (file_.empty()) {
        return true;
    }
    // Each inner list is a pair that starts with a string, so the library builds an object, not an
    // array. Sections without values are written as empty objects.
    nlohmann::json json = {{"version", kFormatVersion},
                           {"int", nlohmann::json::object()},
                           {"float", nlohmann::json::object()},
                           {"string", nlohmann::json::object()}};
    for (const auto& [key, value] : values_) {
        std::visit(
            [&json, &key](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // The section is the only record of a value's type: a float 2.0 has to go under
                // float to be found again by GetFloat.
                if constexpr (std::is_same_v<V, int>) {
                    json["int"][key] = v;
                } else if constexpr (std::is_same_v<V, float>) {
                    // Widened to double, which is exact: 0.1f is written as 0.10000000149011612
                    // and loads as the same float.
                    json["float"][key] = v;
                } else {
                    json["string"][key] = v;
                }
            },
            value);
    }
    std::error_code fsError;
    if (file_.has_parent_path()) {
        // An error here is not checked, because opening the temporary file then fails and reports
        // it.
        std::filesystem::create_directories(file_.parent_path(), fsError);
    }
    const std::filesystem::path temporary = TemporaryOf(file_);
    const std::string text = json.dump(2) + "\n";
    std::string error;
    if (!WriteSynced(temporary, text, error)) {
        Log::Error("Preferences cannot be saved to {}: {}", temporary.string(), error);
        std::filesystem::remove(temporary, fsError);
        return false;
    }
    // The file being replaced becomes the backup. Written in place: while it is written the
    // current file is whole, and the backup is read only when the current file is not.
    if (!lastGoodText_.empty() && !WriteSynced(BackupOf(file_), lastGoodText_, error)) {
        // A failed backup is logged and the save goes on, so a true result does not promise a
        // fresh backup.
        Log::Warning("Preferences backup {} cannot be written: {}", BackupOf(file_).string(), error);
    }
    // The point of commitment: until this succeeds, the next load sees the old preferences.
    std::filesystem::rename(temporary, file_, fsError);
    if (fsError) {
        Log::Error("Preferences cannot replace {}: {}", file_.string(), fsError.message());
        std::filesystem::remove(temporary, fsError);
        return false;
    }
    SyncFolder(file_.parent_path());
    // Updated after the rename, so it matches the file on disk. Saving A and then B leaves B in
    // the file and A in the backup.
    lastGoodText_ = text;
    return true;
}

}  // namespace platform
