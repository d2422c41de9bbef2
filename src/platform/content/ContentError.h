#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// How bad a problem is: an error keeps the game from starting; a warning names content the
// game copes with at run time (it skips or tolerates the value) but that is likely a mistake.
enum class ContentSeverity { Error, Warning };

// One problem in authored content: the file (relative to the content folder), the JSON
// pointer of the offending value ("" for the whole document) and what is wrong with it.
struct ContentError {
    std::string file;
    std::string pointer;
    std::string message;
    ContentSeverity severity = ContentSeverity::Error;

    // "file: /json/pointer: message", or "file: /json/pointer: warning: message"; the whole
    // document reads as "/", and a message too long to read is cut.
    std::string ToString() const;
    bool IsError() const { return severity == ContentSeverity::Error; }
    bool operator==(const ContentError&) const = default;
};

using ContentErrors = std::vector<ContentError>;

// Raised when an operation needs content that is broken or missing; it carries every problem
// found so the caller can report them all.
class ContentException : public std::runtime_error {
public:
    explicit ContentException(ContentErrors errors);
    const ContentErrors& Errors() const { return errors_; }

private:
    ContentErrors errors_;
};

// Appends one key to a JSON pointer, escaping '~' and '/' as JSON pointers do.
std::string JsonPointerAppend(std::string_view pointer, std::string_view key);
std::string JsonPointerAppend(std::string_view pointer, std::size_t index);

// Authored text as a message quotes it: whole when short, else its first characters and
// "…", so that a mistake the size of the file never floods the terminal.
constexpr std::size_t kExcerptLength = 80;
// Messages of other readers may quote whole values; none needs more than this to say what is wrong.
constexpr std::size_t kMaxMessageLength = 1000;
std::string Excerpt(std::string_view text, std::size_t length = kExcerptLength);

}  // namespace platform
