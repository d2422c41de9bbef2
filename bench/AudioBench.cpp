/*
 * Measures two kinds of audio work: mixing many voices into output blocks, and fetching a music
 * clip by name from a sound library. The mixing benchmark builds 32 looping sources on one shared
 * clip, then calls the audio system's render function block by block from the timed loop. The
 * synthesis benchmark takes its clip name from the benchmark argument.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace {

// One second of the mix with 32 voices playing, every one resampled (pitches from 0.8 to 1.2),
// in the sound card's block size.
void BM_Mix32VoicesOneSecond(benchmark::State& state) {
    platform::Engine engine(1);
    auto& audio = engine.Global<platform::AudioSystem>();
    std::vector<float> samples(44100 * 3);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Gives a repeatable sawtooth-like noise from -1.0 to 0.999: i = 1 yields 7919 % 2000 =
        // 1919, so 0.919.
        samples[i] = static_cast<float>((i * 7919) % 2000) / 1000.0f - 1.0f;
    }
    const auto clip = std::make_shared<platform::AudioClip>("noise", std::move(samples), 44100);
    for (int i = 0; i < 32; ++i) {
        auto& source = engine.CreateObject("Voice" + std::to_string(i)).AddComponent<platform::AudioSource>();
        source.SetClip(clip);
        source.SetLoop(true);
        source.SetVolume(0.5f);
        // Voice 0 gets 0.8 and voice 31 gets 1.2. The middle falls between voices 15 and 16, so
        // none plays at exactly 1.0.
        source.SetPitch(0.8f + 0.4f * static_cast<float>(i) / 31.0f);
        source.Play();
    }
    engine.Step(0.0f);
    constexpr int kBlock = 1024;
    std::vector<float> out(kBlock * platform::AudioSystem::kChannels);
    for (auto _ : state) {
        for (int done = 0; done < platform::AudioSystem::kSampleRate; done += kBlock) {
            // The last block is cut to what is left, so an iteration renders exactly one second
            // even when the rate is no multiple of 1024.
            audio.Render(out.data(), std::min(kBlock, platform::AudioSystem::kSampleRate - done));
        }
        benchmark::DoNotOptimize(out.data());
    }
    // One second of audio per iteration, turned into a rate: 20 ms an iteration would show as 50.
    state.counters["realtime_x"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Mix32VoicesOneSecond)->Unit(benchmark::kMillisecond);

// Synthesising a music loop from its recipe, as the first request for it does.
void BM_SynthesiseMusicLoop(benchmark::State& state) {
    const std::string names[] = {"Main", "Hangar", "Battle"};
    const std::string& name = names[state.range(0)];
    platform::SoundLibrary library(platform::AudioSystem::kSampleRate);
    for (auto _ : state) {
        library.SetFolder(std::filesystem::path(RAILGUARD_SOURCE_CONTENT_DIR) / "sounds/clips");
        benchmark::DoNotOptimize(library.Get(name));
    }
    state.SetLabel(name);
}
// DenseRange includes both ends, so 0 to 2 must stay in step with the three names.
BENCHMARK(BM_SynthesiseMusicLoop)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
