/*
 * Turns content problems into text and builds the JSON pointers and shortened quotes that the
 * messages use. An exception's text is its problems joined one per line, while the list itself
 * stays available to the catcher.
 */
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
    // An empty list still gives the exception some text.
    return text.empty() ? std::string("content error") : text;
}
}  // namespace

std::string ContentError::ToString() const {
    return file + ": " + (pointer.empty() ? std::string("/") : pointer) + ": " +
           (severity == ContentSeverity::Warning ? "warning: " : "") + Excerpt(message, kMaxMessageLength);
}

ContentException::ContentException(ContentErrors errors)
    : std::runtime_error(JoinErrors(errors)), errors_(std::move(errors)) {}

std::string JsonPointerAppend(std::string_view pointer, std::string_view key) {
    std::string result(pointer);
    result += '/';
    // Escaping one character at a time keeps the added '~' from being escaped again: "a/b~c"
    // becomes "a~1b~0c".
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

std::string Excerpt(std::string_view text, std::size_t length) {
    if (text.size() <= length) {
        return std::string(text);
    }
    // The text is longer than `length`, so text[end] is in range. If byte 80 continues a character
    // begun at byte 79, the cut moves back to 79.
    std::size_t end = length;
    // Never cut a UTF-8 sequence in two.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return std::string(text.substr(0, end)) + "…";
}

}  // namespace platform
