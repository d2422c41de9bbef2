#include "platform/services/JsonLinesFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace platform {

JsonLinesFile::JsonLinesFile(std::filesystem::path file) : file_(std::move(file)) {}

JsonLinesFile::~JsonLinesFile() {
    Flush();
}

void JsonLinesFile::Append(const nlohmann::ordered_json& object) {
    // Invalid UTF-8 in a name is replaced rather than thrown on: an event is never worth a crash.
    pending_.push_back(object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
}

bool JsonLinesFile::Flush() {
    if (pending_.empty()) {
        return true;
    }
    std::string text;
    for (const std::string& line : pending_) {
        text += line;
    }
    std::error_code fsError;
    if (file_.has_parent_path()) {
        std::filesystem::create_directories(file_.parent_path(), fsError);
    }
    // Opened without blocking, so a FIFO standing at the path fails the write rather than hanging it.
    const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Events cannot be written to {}: {}", file_.string(), std::strerror(errno));
        return false;
    }
    const char* data = text.data();
    std::size_t left = text.size();
    bool ok = true;
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            ok = false;
            break;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (!ok || ::fsync(fd) != 0) {
        Log::Error("Events cannot be written to {}: {}", file_.string(), std::strerror(errno));
        ::close(fd);
        return false;
    }
    ::close(fd);
    pending_.clear();
    return true;
}

}  // namespace platform
