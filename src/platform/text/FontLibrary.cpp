/*
 * Maps font names to files and opens a file the first time its name is asked for, remembering both
 * loaded fonts and failures. Get looks in the cache, then in the file map, and otherwise falls
 * back to "default" through one further call of itself. SetFile clears both memories for its name,
 * so the next Get tries the new file.
 */
#include "platform/text/FontLibrary.h"

#include "platform/content/ContentFile.h"
#include "platform/core/Log.h"
#include "platform/text/FontTable.h"

namespace platform {

bool FontLibrary::LoadTable(const std::filesystem::path& file) {
    FontTable table;
    const ContentErrors errors = ContentFile::Read(file, file.string(), table);
    for (const ContentError& e : errors) {
        Log::Error("{}", e.ToString());
    }
    for (const auto& [name, path] : table.Fonts()) {
        SetFile(name, path);
    }
    return errors.empty();
}

void FontLibrary::SetFile(const std::string& name, std::filesystem::path fontFile) {
    files_[name] = std::move(fontFile);
    // This may destroy the font, so a pointer Get returned earlier for this name must not be used
    // afterwards.
    loaded_.erase(name);
    failed_.erase(name);
}

Font* FontLibrary::Get(const std::string& name) {
    if (auto it = loaded_.find(name); it != loaded_.end()) {
        return it->second.get();
    }
    const auto file = files_.find(name);
    if (file != files_.end() && !failed_[name]) {
        if (auto font = Font::Load(file->second)) {
            Font* raw = font.get();
            loaded_.emplace(name, std::move(font));
            return raw;
        }
        failed_[name] = true;
    } else if (file == files_.end() && !failed_[name]) {
        Log::Error("Font '{}' is not in the font table; using the default", name);
        failed_[name] = true;
    }
    // "default" has no further fallback, which ends the recursion.
    return name == "default" ? nullptr : Get("default");
}

}  // namespace platform
