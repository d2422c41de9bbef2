#include "platform/text/FontLibrary.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace platform {

bool FontLibrary::LoadTable(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        Log::Error("{}: cannot be opened", file.string());
        return false;
    }
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) {
        Log::Error("{}: is not valid JSON", file.string());
        return false;
    }
    const auto fonts = json.find("fonts");
    if (!json.is_object() || fonts == json.end() || !fonts->is_object()) {
        Log::Error("{}: /fonts: expected an object of font names to files", file.string());
        return false;
    }
    bool ok = true;
    for (const auto& [name, path] : fonts->items()) {
        if (!path.is_string()) {
            Log::Error("{}: /fonts/{}: expected a file path", file.string(), name);
            ok = false;
            continue;
        }
        SetFile(name, path.get<std::string>());
    }
    return ok;
}

void FontLibrary::SetFile(const std::string& name, std::filesystem::path fontFile) {
    files_[name] = std::move(fontFile);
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
    return name == "default" ? nullptr : Get("default");
}

}  // namespace platform
