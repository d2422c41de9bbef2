#include "platform/content/ContentFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {

std::optional<nlohmann::json> ContentFile::Parse(const std::filesystem::path& file,
                                                 const std::string& shownAs, ContentErrors& errors) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        errors.push_back({shownAs, "", "cannot open the file (it is missing or not a regular file)"});
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        errors.push_back({shownAs, "", "cannot read the file"});
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception& e) {
        errors.push_back({shownAs, "", std::string("malformed JSON: ") + e.what()});
        return std::nullopt;
    }
}

}  // namespace platform
