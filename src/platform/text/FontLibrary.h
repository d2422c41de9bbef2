#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/text/Font.h"

namespace platform {

// The fonts the game uses, by name ("default", "bold"), loaded on first use from the files a
// content file names. A name that is unknown or whose file fails falls back to "default";
// when even that fails, text is not drawn (and the reason is logged once).
class FontLibrary {
public:
    // Reads the name-to-file table (a FontTable file). Problems are logged with the file and
    // the JSON pointer; the table keeps what was valid.
    bool LoadTable(const std::filesystem::path& file);
    void SetFile(const std::string& name, std::filesystem::path fontFile);
    const std::map<std::string, std::filesystem::path>& Files() const { return files_; }

    // None when no font can be had.
    Font* Get(const std::string& name);

private:
    std::map<std::string, std::filesystem::path> files_;
    std::map<std::string, std::shared_ptr<Font>> loaded_;
    std::map<std::string, bool> failed_;
};

}  // namespace platform
