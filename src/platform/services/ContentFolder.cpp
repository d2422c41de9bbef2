#include "platform/services/ContentFolder.h"

#include <SDL.h>

#include <memory>
#include <system_error>

namespace platform::ContentFolder {

std::vector<std::filesystem::path> Candidates(const std::filesystem::path& programFolder) {
    return {(programFolder / ".." / "share" / "railguard" / "content").lexically_normal(),
            programFolder / "content"};
}

std::optional<std::filesystem::path> Find(const std::filesystem::path& programFolder) {
    for (const auto& candidate : Candidates(programFolder)) {
        std::error_code error;
        if (std::filesystem::is_directory(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::filesystem::path ProgramFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    return base ? std::filesystem::path(base.get()) : std::filesystem::path();
}

}  // namespace platform::ContentFolder
