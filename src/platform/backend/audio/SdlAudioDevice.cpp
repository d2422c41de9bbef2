#include "platform/backend/audio/SdlAudioDevice.h"

#include <SDL.h>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

void Callback(void* user, Uint8* stream, int bytes) {
    auto* system = static_cast<AudioSystem*>(user);
    system->Render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

SDL_AudioDeviceID OpenWith(AudioSystem& system) {
    SDL_AudioSpec want{};
    want.freq = AudioSystem::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = Callback;
    want.userdata = &system;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the card wants.
    return SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(AudioSystem& system) {
    auto device = OpenFirstDriver(system);
    // The fallback's driver choice must not stick: a later Open tries the sound card again.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return device;
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::OpenFirstDriver(AudioSystem& system) {
    for (const bool dummy : {false, true}) {
        if (dummy) {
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
            SDL_PauseAudioDevice(id, 0);
            return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(id, driver ? driver : "sdl"));
        }
        Log::Info("Audio: no sound card through '{}': {}",
                  SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "none", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Warning("Audio: no device could be opened; the game runs silently");
    return nullptr;
}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(device_);  // waits for a callback under way
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
