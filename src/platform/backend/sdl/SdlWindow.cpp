/*
 * Opens the game window with its OpenGL context and answers questions about its size, state and
 * display. Open checks the environment for a display, starts SDL's video system, tries a
 * multisampled window and then a plain one, and hands back the window once the context is new
 * enough. From the moment the SdlWindow object exists, its destructor does the cleaning up, on
 * Open's failure paths too.
 */
#include "platform/backend/sdl/SdlWindow.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <SDL.h>
#include <epoxy/gl.h>
#include <stb/stb_image.h>

namespace platform {
namespace {

bool DriverChosen() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // A variable that is set but empty counts as not set, here and in the display checks below.
    return driver && *driver;  // on purpose (offscreen, wayland, x11 ...); SDL reports on it
}

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return DriverChosen() || (x && *x) || (wayland && *wayland);
}

// Names the display for the error message; DISPLAY goes first when both variables are set.
std::string DisplayName() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return x && *x ? std::string("DISPLAY=") + x : std::string("WAYLAND_DISPLAY=") + (wayland ? wayland : "");
}

// SDL reads these attributes when it creates the window and the context, so they have to be set
// before both.
void SetContextAttributes(int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // outlines mask the meshes they go around
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options, std::string& error) {
    if (!HasDisplay()) {
        error =
            "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set; SDL_VIDEODRIVER=offscreen draws "
            "without one)";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        // A subsystem that failed to start needs no quit call, so returning is enough here.
        return nullptr;
    }
    // When the display named in the environment cannot be reached, SDL quietly falls back to
    // drawing nowhere; that is only wanted when asked for.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!DriverChosen() && (driver == "offscreen" || driver == "dummy")) {
        // No SdlWindow exists yet whose destructor would do this, so the video system is shut by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "cannot reach the display (" + DisplayName() + ")";
        return nullptr;
    }
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    // Smooth edges where the driver offers them, plain where it does not.
    for (int samples : {4, 0}) {
        // The sample count is part of the window's pixel format, so each try sets the attributes
        // anew and makes a new window: first with 4 samples, then with none.
        SetContextAttributes(samples);
        window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                           SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
        if (!window->window_) {
            continue;
        }
        window->context_ = SDL_GL_CreateContext(window->window_);
        if (window->context_) {
            break;
        }
        // The failed window is destroyed and its pointer cleared, so the next try does not leak it
        // and the check after the loop sees the true state.
        SDL_DestroyWindow(window->window_);
        window->window_ = nullptr;
    }
    if (!window->window_ || !window->context_) {
        error = std::string("cannot make a window with an OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;  // the destructor shuts the video system again
    }
    // Epoxy reports the version as ten times the major number plus the minor one, so 3.3 is 33. It
    // asks the current context, which SDL_GL_CreateContext has just made current.
    if (epoxy_gl_version() < 33) {
        error = "the OpenGL context is older than 3.3";
        return nullptr;
    }
    // A driver may refuse to wait for the refresh; the window is still usable, and HasVsync then
    // says false.
    window->vsync_ = SDL_GL_SetSwapInterval(1) == 0;
    return window;
}

SdlWindow::~SdlWindow() {
    // Taken down in the reverse order of creation: context, window, video system. Either pointer
    // may be null after a failed Open, but the video system was started in each case.
    if (context_) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::SetIcon(const std::filesystem::path& png, std::string& error) {
    // An icon is small; anything larger than this is not one.
    constexpr std::uintmax_t kMaxBytes = 1 << 20;
    std::error_code ec;
    // Neither call throws. If the size cannot be read, file_size returns the largest possible
    // value, which is over the limit, so that case is refused as well.
    if (!std::filesystem::is_regular_file(png, ec) || std::filesystem::file_size(png, ec) > kMaxBytes) {
        error = png.string() + " is not a picture file of at most 1 MB";
        return false;
    }
    std::ifstream in(png, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    int width = 0, height = 0, channels = 0;
    // The last argument asks for four channels whatever the file holds, which is what the 32 bits
    // and the row length of width * 4 below rely on. A picture 64 pixels wide has rows of 256
    // bytes.
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> rgba(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4),
        stbi_image_free);
    if (!rgba) {
        error = png.string() + " cannot be read as a picture: " + stbi_failure_reason();
        return false;
    }
    // The surface borrows the pixels without copying them. It is declared after rgba and so is
    // freed before it.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.get(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) {
        error = std::string("cannot make the icon: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowIcon(window_, surface.get());  // SDL keeps its own copy
    return true;
}

int SdlWindow::RefreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) {
        // Covers a window on no known display and a display without a readable mode; SDL itself
        // uses 0 for an unspecified rate.
        return 0;
    }
    return mode.refresh_rate;
}

bool SdlWindow::Minimised() const {
    // A hidden window counts too, as it is just as little seen.
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void SdlWindow::Swap() {
    SDL_GL_SwapWindow(window_);
}

glm::ivec2 SdlWindow::WindowSize() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 SdlWindow::DrawableSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

bool SdlWindow::Fullscreen() const {
    // The desktop fullscreen flag contains the bit of plain fullscreen, so the test is true in
    // either mode.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::SetFullscreen(bool fullscreen) {
    // Desktop fullscreen keeps the display's own resolution; 0 goes back to a window.
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

unsigned SdlWindow::WindowId() const {
    return SDL_GetWindowID(window_);
}

}  // namespace platform
