#include "platform/content/ContentError.h"

namespace platform {

namespace {
std::string JoinErrors(const ContentErrors& errors) {
    std::string text;
    for (const ContentError& e : errors) {
        if (!text.empty()) {
            text += '\n';
        }
        text += e.ToString();
    }
    return text.empty() ? std::string("content error") : text;
}
}  // namespace

std::string ContentError::ToString() const {
    return file + ": " + (pointer.empty() ? std::string("/") : pointer) + ": " +
           (severity == ContentSeverity::Warning ? "warning: " : "") + message;
}

ContentException::ContentException(ContentErrors errors)
    : std::runtime_error(JoinErrors(errors)), errors_(std::move(errors)) {}

std::string JsonPointerAppend(std::string_view pointer, std::string_view key) {
    std::string result(pointer);
    result += '/';
    for (char c : key) {
        if (c == '~') {
            result += "~0";
        } else if (c == '/') {
            result += "~1";
        } else {
            result += c;
        }
    }
    return result;
}

std::string JsonPointerAppend(std::string_view pointer, std::size_t index) {
    return std::string(pointer) + '/' + std::to_string(index);
}

}  // namespace platform
