/*
 * Loads a whole file into memory and passes it to the JSON parser, adding a problem and returning
 * nothing when the file cannot be opened.
 */
#include "platform/content/ContentFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/content/ContentJson.h"

namespace platform {

std::optional<nlohmann::json> ContentFile::Parse(const std::filesystem::path& file,
                                                 const std::string& shownAs, ContentErrors& errors) {
    std::error_code ec;
    // With the error code, a failed lookup counts as not a regular file instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec)) {
        errors.push_back({shownAs, "", "cannot open the file (it is missing or not a regular file)"});
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // An empty file sets the fail state of `text`, not of `in`, so it goes on to the parser, which
    // reports it as malformed.
    if (!in) {
        errors.push_back({shownAs, "", "cannot read the file"});
        return std::nullopt;
    }
    return ParseContentJson(text.str(), shownAs, errors);
}

}  // namespace platform
