/*
 * Plays the game in a window in real time. RunWindow opens the window, the drawing device and the
 * event pump in turn, and returns a failure code if the window or the device cannot be had. Each
 * pass of the loop then takes input, steps the engine by the time that has passed, takes the
 * screenshot if this is the last frame, swaps and, where the swap did not wait, sleeps. On the way
 * out the renderer and the audio, which belong to the engine, are put back.
 */
#include "WindowLoop.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "RunLimit.h"
#include "platform/audio/AudioSystem.h"
#include "platform/backend/sdl/GlRenderDevice.h"
#include "platform/backend/sdl/SdlEventPump.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsPointerRaycaster.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiPointerRaycaster.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFallbackRate = 60;  // frames a second when the display does not say its rate
constexpr float kFirstFrame = 1.0f / 60.0f;

bool TakeScreenshot(platform::GlRenderDevice& device, const platform::ScreenState& screen,
                    const std::filesystem::path& file) {
    std::string error;
    if (!platform::PngFile::Write(file, screen.width, screen.height,
                                  device.ReadPixels(screen.width, screen.height), error)) {
        platform::Log::Error("Screenshot not written: {}", error);
        return false;
    }
    platform::Log::Info("Screenshot written to {} ({}x{})", file.string(), screen.width, screen.height);
    return true;
}

}  // namespace

int RunWindow(platform::Engine& engine, const AppOptions& options, const std::function<bool()>& afterStep) {
    std::string error;
    // Tried before the window opens, so that a path that cannot be written fails at once and not
    // after the whole run.
    if (options.screenshot && !platform::PngFile::CanWrite(*options.screenshot, error)) {
        platform::Log::Error("Cannot take the screenshot: {}", error);
        return EXIT_FAILURE;
    }
    platform::SdlWindow::Options windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.fullscreen = options.fullscreen;
    auto window = platform::SdlWindow::Open(windowOptions, error);
    if (!window) {
        platform::Log::Error("Cannot open the game window: {}. Run with --headless to play without a window.",
                             error);
        return EXIT_FAILURE;
    }
    if (!window->SetIcon(*options.contentDir / "ui" / "window-icon.png", error)) {
        platform::Log::Warning("The window has no icon: {}", error);
    }
    // Swaps that wait for the display pace the loop; the deadline holds it when they stop
    // waiting (no vsync, an offscreen driver, a minimised window).
    const int rate = window->RefreshRate() > 0 ? window->RefreshRate() : kFallbackRate;
    const auto framePeriod =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    // OpenGL needs a current context, so this has to follow the opening of the window.
    auto device = platform::GlRenderDevice::Create(error);
    if (!device) {
        platform::Log::Error("Cannot draw in the game window: {}", error);
        return EXIT_FAILURE;
    }
    platform::SdlEventPump pump(engine, *window);
    auto& renderer = engine.Global<platform::RenderSystem>();
    renderer.SetDevice(device.get());
    // Pointers reach the interface first and the 3D scene behind it.
    engine.Global<platform::UiPointerRaycaster>();
    engine.Global<platform::PhysicsPointerRaycaster>();
    // Held by reference, so the screenshot takes the size as it is at the end of the run.
    const auto& screen = engine.Global<platform::ScreenState>();
    auto& audio = engine.Global<platform::AudioSystem>();

    int exitCode = EXIT_SUCCESS;
    auto last = Clock::now();
    bool first = true;
    for (;;) {
        const auto frameStart = Clock::now();
        // Closing the window is a normal end: exitCode stays a success even when the screenshot
        // was missed.
        if (!pump.Pump()) {
            if (options.screenshot) {
                platform::Log::Warning(
                    "The window was closed before the end of the run; no screenshot was taken");
            }
            break;
        }
        // The first frame has none before it to measure from, and `last` was set only a moment
        // ago, so it gets a fixed 1/60 s.
        const float dt = first ? kFirstFrame : std::chrono::duration<float>(frameStart - last).count();
        first = false;
        // Measured from start to start, so time spent in the swap or asleep counts in the next
        // step.
        last = frameStart;
        audio.SetOutputMuted(window->Minimised());
        engine.Step(dt);
        const bool stopped = afterStep && afterStep();
        const bool finished = stopped || RunFinished(engine, options);
        // Has to come before Swap, after which OpenGL no longer guarantees what the back buffer
        // holds.
        if (finished && options.screenshot && !TakeScreenshot(*device, screen, *options.screenshot)) {
            exitCode = EXIT_FAILURE;
        }
        window->Swap();
        if (finished) {
            break;
        }
        // A swap that came back well within the frame did not wait for the display after all.
        if (!window->HasVsync() || Clock::now() - frameStart < framePeriod / 2) {
            // Counted from the frame's start: 5 ms of work leaves about 11.7 ms of sleep. A
            // deadline already past returns at once.
            std::this_thread::sleep_until(frameStart + framePeriod);
        }
    }
    // The renderer was given a bare pointer and the engine outlives this function, so it must let
    // go before `device` is destroyed on return.
    renderer.SetDevice(nullptr);
    // The run may have ended while minimised, which would leave the output muted.
    audio.SetOutputMuted(false);
    platform::Log::Info("Window run ended after {} frames", engine.GetTime().frameCount);
    return exitCode;
}
