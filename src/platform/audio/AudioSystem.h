#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioVoice.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"

namespace platform {

class AudioListener;
class AudioSource;
class Engine;

// The engine's audio (engine.Global<AudioSystem>()): the sound library, the mixer, the
// listener's pause and volume, every source's voice, and the device the mix goes to. Until
// a device is set it uses a null device that plays silently in real time, so headless runs
// and tests see playback states and positions move as they would with sound.
class AudioSystem final : public EngineSystem {
public:
    static constexpr int kSampleRate = 44100;
    // The mix is stereo: buffers hold interleaved left, right pairs.
    static constexpr int kChannels = 2;

    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Recipes and the mixer come from `folder` (clips/ and Mixer.json); until it is set there
    // are no clips and only the master group.
    void SetContentFolder(const std::filesystem::path& folder);
    SoundLibrary& Library() { return library_; }
    AudioMixer& Mixer() { return mixer_; }

    // Takes over the device; none gives the null device.
    void SetDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice& Device() { return *device_; }

    // The global listener: while paused no source moves on and nothing is heard.
    bool ListenerPaused() const { return listenerPaused_; }
    void SetListenerPaused(bool paused);
    float ListenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);

    // Silences the output while playback goes on, as when nobody can hear the game (its
    // window is minimised). Separate from the listener's pause, which the game controls.
    bool OutputMuted() const { return outputMuted_; }
    void SetOutputMuted(bool muted);

    // Mixes the next `frames` sample pairs (stereo, kSampleRate) into `out`, which holds
    // 2 x `frames` floats, moving playback on. Thread-safe: the sound card's thread calls it.
    void Render(float* out, int frames);
    // Moves playback on by `seconds` without mixing (the null device).
    void Advance(double seconds);
    // Renders the next `seconds` of the mix, moving playback on, and writes it to a WAV file.
    bool RenderToWav(const std::filesystem::path& file, float seconds);

    // Recomputes every voice's gain from its source, the mixer and the listener now, rather
    // than at the end of the frame.
    void RefreshGains();

    // Lock for touching voices from the game thread.
    std::mutex& VoiceMutex() { return mutex_; }

    void EndFrame() override;

private:
    friend class AudioSource;
    friend class AudioListener;

    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void SetListener(AudioListener* listener);
    void ListenerGone(AudioListener& listener);
    struct SourceMix {
        float gain;
        float pan;
    };
    SourceMix MixOf(const AudioSource& source) const;

    Engine& engine_;
    SoundLibrary library_;
    AudioMixer mixer_;
    std::unique_ptr<AudioDevice> device_;
    std::vector<AudioSource*> sources_;
    std::vector<std::shared_ptr<AudioVoice>> voices_;  // the mixing thread's view, under mutex_
    std::vector<AudioVoice*> mixList_;
    std::vector<SourceMix> mixes_;  // RefreshGains' scratch, kept between frames
    Ref<AudioListener> listener_;
    bool listenerPaused_ = false;
    float listenerVolume_ = 1.0f;
    bool outputMuted_ = false;
    std::mutex mutex_;
};

}  // namespace platform
