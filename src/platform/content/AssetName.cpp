/*
 * Tells whether a name can stand for a content file, and makes a name from a file's path. The path
 * is converted without being checked, so the result still has to go through Problem, which returns
 * the first fault it meets.
 */
#include "platform/content/AssetName.h"

#include "platform/content/ContentError.h"

namespace platform::AssetName {

namespace {
bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}
}  // namespace

std::optional<std::string> Problem(std::string_view name) {
    if (name.empty()) {
        return "an asset name must not be empty";
    }
    if (name.front() == '/') {
        return "asset name '" + Excerpt(name) + "' must be relative to the content folder";
    }
    // True until the current part has a character, so "a//b" fails at the second '/' and "a/"
    // fails after the loop.
    bool segmentEmpty = true;
    for (char c : name) {
        if (c == '/') {
            if (segmentEmpty) {
                return "asset name '" + Excerpt(name) + "' has an empty part";
            }
            segmentEmpty = true;
        } else if (!IsNameChar(c)) {
            return "asset name '" + std::string(name) +
                   "' may hold only letters, digits, '_', '-' and '/' (it names a file inside the content "
                   "folder)";
        } else {
            segmentEmpty = false;
        }
    }
    if (segmentEmpty) {
        return "asset name '" + Excerpt(name) + "' has an empty part";
    }
    return std::nullopt;
}

std::string FromRelativePath(const std::filesystem::path& relative) {
    std::filesystem::path withoutExtension = relative;
    // Drops just the last extension: "a.b.json" becomes "a.b", which Problem would reject for its
    // dot.
    withoutExtension.replace_extension();
    return withoutExtension.generic_string();
}

}  // namespace platform::AssetName
