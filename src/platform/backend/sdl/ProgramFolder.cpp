/*
 * Asks SDL for the program's folder and frees SDL's string once the path holds a copy.
 */
#include "platform/backend/sdl/ProgramFolder.h"

#include <SDL.h>

#include <memory>

namespace platform {

std::filesystem::path ProgramFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    return base ? std::filesystem::path(base.get()) : std::filesystem::path();
}

}  // namespace platform
