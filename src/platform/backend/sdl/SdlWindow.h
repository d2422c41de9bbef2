#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace platform {

// The game's window with its OpenGL 3.3 core context, made current on creation. Sizes are
// in window points (WindowSize) and in drawable pixels (DrawableSize, larger on high-DPI
// screens); the viewport follows the drawable size.
class SdlWindow {
public:
    struct Options {
        std::string title = "Railguard";
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
    };

    // None, with `error` saying why, when there is no display, no video driver or no
    // OpenGL 3.3 context to be had.
    static std::unique_ptr<SdlWindow> Open(const Options& options, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Shows a PNG picture as the window's icon; false, with `error` saying why, when the file
    // is not a picture the window can use.
    bool SetIcon(const std::filesystem::path& png, std::string& error);

    void Swap();
    glm::ivec2 WindowSize() const;
    glm::ivec2 DrawableSize() const;
    bool Fullscreen() const;
    void SetFullscreen(bool fullscreen);
    // Whether swaps wait for the display's refresh; when not, the loop paces itself.
    bool HasVsync() const { return vsync_; }
    // Refreshes a second of the display the window is on; 0 when the display does not say.
    int RefreshRate() const;
    // Minimised (iconified): nothing of it is seen, and swaps may return at once.
    bool Minimised() const;
    unsigned WindowId() const;

private:
    SdlWindow() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool vsync_ = false;
};

}  // namespace platform
