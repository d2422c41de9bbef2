/*
 * Plays the AudioSystem's mix through SDL, whose audio thread calls Callback for each block it
 * needs. Open and EndFrame both go through OpenFirstDriver, which makes one attempt with the
 * default driver and one with the dummy. Every device that is open holds one start of SDL's audio
 * subsystem, and Close gives both back. The AudioSystem's address is handed to SDL, so it must
 * outlive the device.
 */
#include "platform/backend/audio/SdlAudioDevice.h"

#include <SDL.h>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

// Runs on SDL's audio thread, not the game's. SDL counts bytes and Render counts frames: in stereo
// a frame is 8 bytes, so 8192 bytes are 1024 frames.
void Callback(void* user, Uint8* stream, int bytes) {
    auto* system = static_cast<AudioSystem*>(user);
    const int frameBytes = static_cast<int>(sizeof(float)) * AudioSystem::kChannels;
    system->Render(reinterpret_cast<float*>(stream), bytes / frameBytes);
}

SDL_AudioDeviceID OpenWith(AudioSystem& system) {
    SDL_AudioSpec want{};
    want.freq = AudioSystem::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioSystem::kChannels;
    want.samples = 1024;
    want.callback = Callback;
    want.userdata = &system;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the card wants.
    return SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(AudioSystem& system) {
    Opened opened = OpenFirstDriver(system);
    if (opened.device == 0) {
        return nullptr;
    }
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(std::move(opened)));
}

SdlAudioDevice::Opened SdlAudioDevice::OpenFirstDriver(AudioSystem& system) {
    Opened opened;
    for (const bool dummy : {false, true}) {
        if (dummy) {
            // Override priority makes the hint win even over a driver set in the environment.
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        }
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Info("Audio: SDL audio does not start{}: {}", dummy ? " with the dummy driver" : "",
                      SDL_GetError());
            continue;
        }
        if (SDL_AudioDeviceID id = OpenWith(system)) {
            const char* driver = SDL_GetCurrentAudioDriver();
            Log::Info("Audio: SDL driver '{}'{}", driver ? driver : "?", dummy ? " (nothing is heard)" : "");
            // SDL opens devices paused; no callback comes before this.
            SDL_PauseAudioDevice(id, 0);
            opened = {id, driver ? driver : "sdl"};
            break;
        }
        Log::Info("Audio: no sound card through '{}': {}",
                  SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "none", SDL_GetError());
        // Stops the subsystem so that the next pass can start it with another driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // The fallback's driver choice must not stick: a later open tries the sound card again.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (opened.device == 0) {
        Log::Warning("Audio: no device could be opened; the game runs silently");
    }
    return opened;
}

void SdlAudioDevice::EndFrame(AudioSystem& system, float unscaledSeconds) {
    if (device_ == 0) {
        // Nothing opened after a loss: playback moves on silently, as on the null device.
        system.Advance(unscaledSeconds);
        return;
    }
    // While the device lives, the callback moves playback on, so advancing here too would count
    // the time twice.
    if (SDL_GetAudioDeviceStatus(device_) != SDL_AUDIO_STOPPED) {
        return;
    }
    Log::Warning("Audio: the sound device ('{}') was lost; opening another", driver_);
    // The lost device is closed first, which also stops the audio subsystem, so that
    // OpenFirstDriver can choose a driver afresh.
    Close();
    Opened opened = OpenFirstDriver(system);
    device_ = opened.device;
    driver_ = opened.device ? std::move(opened.driver) : std::string("none");
    ++reopens_;
}

void SdlAudioDevice::Close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // waits for a callback under way
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        device_ = 0;
    }
}

SdlAudioDevice::~SdlAudioDevice() {
    Close();
}

}  // namespace platform
