#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/SoundRecipeAsset.h"
#include "platform/audio/SoundSynth.h"
#include "platform/content/FieldReader.h"

namespace {

constexpr int kRate = 44100;

std::vector<float> Synth(const char* json, const char* name = "test") {
    platform::ContentErrors errors;
    platform::FieldReader reader("test.json", errors);
    platform::SoundRecipeAsset recipe;
    reader.ReadObject(nlohmann::json::parse(json), "", recipe);
    if (!reader.Failed()) {
        recipe.AfterRead(reader);
    }
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front().ToString());
    recipe.SetClipName(name);
    return platform::SoundSynth::Render(recipe.Recipe(), kRate);
}

float Rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        sum += static_cast<double>(s[i]) * s[i];
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(to - from)));
}

float Peak(const std::vector<float>& s) {
    float p = 0.0f;
    for (float x : s) {
        p = std::max(p, std::abs(x));
    }
    return p;
}

TEST(SoundSynth, TheSameRecipeAlwaysGivesTheSameSamples) {
    const char* noisy =
        R"({"layers": [{"oscillators": [{"wave": "noise"}, {"wave": "saw", "frequency": 200}], "hold": 0.2}]})";
    EXPECT_EQ(Synth(noisy, "a"), Synth(noisy, "a"));
    EXPECT_NE(Synth(noisy, "a"), Synth(noisy, "b"));  // noise is seeded by the name
}

TEST(SoundSynth, TheEnvelopeShapesEachNote) {
    // A 100 ms attack, a held level of 0.5 after a short decay, then a 100 ms release.
    const auto s = Synth(R"({"layers": [{"oscillators": [{"frequency": 441}], "hold": 0.4,
        "envelope": {"attack": 0.1, "decay": 0.05, "sustain": 0.5, "release": 0.1}}]})");
    ASSERT_EQ(s.size(), static_cast<std::size_t>(0.5 * kRate));
    const float sine = std::sqrt(0.5f);                     // RMS of a full sine
    EXPECT_LT(Rms(s, 0, 441), 0.05f);                       // the first 10 ms are almost silent
    EXPECT_NEAR(Rms(s, 12000, 16000), 0.5f * sine, 0.02f);  // held at the sustain level
    EXPECT_LT(Rms(s, s.size() - 441, s.size()), 0.01f);     // released to nothing
}

TEST(SoundSynth, FiltersCutWhatTheyShould) {
    const char* open = R"({"layers": [{"oscillators": [{"wave": "noise"}], "hold": 0.5,
        "envelope": {"attack": 0, "decay": 0, "sustain": 1, "release": 0}}]})";
    const char* low = R"({"layers": [{"oscillators": [{"wave": "noise"}], "hold": 0.5,
        "envelope": {"attack": 0, "decay": 0, "sustain": 1, "release": 0}, "filter": {"type": "lowpass", "cutoff": 500}}]})";
    const char* high = R"({"layers": [{"oscillators": [{"frequency": 100}], "hold": 0.5,
        "envelope": {"attack": 0, "decay": 0, "sustain": 1, "release": 0}, "filter": {"type": "highpass", "cutoff": 3000}}]})";
    const auto a = Synth(open);
    const auto b = Synth(low);
    const auto c = Synth(high);
    // White noise keeps about sqrt(500 / 22050) of its level under a 500 Hz lowpass.
    EXPECT_LT(Rms(b, 2000, b.size()), 0.25f * Rms(a, 2000, a.size()));
    EXPECT_GT(Rms(b, 2000, b.size()), 0.05f * Rms(a, 2000, a.size()));
    EXPECT_LT(Rms(c, 4000, c.size()), 0.01f);  // 100 Hz is five octaves under a 3 kHz highpass
}

TEST(SoundSynth, NotesFollowTheTempoAndChordsSoundTogether) {
    // 120 bpm: a beat is half a second. One chord on beat 1, silence, one note on beat 3.
    const auto s = Synth(R"({"tempo": 120, "lengthBeats": 4, "layers": [{"oscillators": [{}],
        "envelope": {"attack": 0.001, "decay": 0, "sustain": 1, "release": 0.01},
        "notes": [[0, "C4 E4 G4", 0.5], [2, "A4", 0.5]]}]})");
    ASSERT_EQ(s.size(), static_cast<std::size_t>(2.0 * kRate));
    EXPECT_GT(Rms(s, 1000, 10000), 0.3f);
    EXPECT_LT(Rms(s, 30000, 43000), 1e-4f);
    EXPECT_GT(Rms(s, 45000, 54000), 0.5f);
    EXPECT_LT(Rms(s, 60000, 88000), 1e-4f);
}

TEST(SoundSynth, ALoopsTailsWrapToItsStartAndDronesJoinWithoutAClick) {
    // A note that starts late in a loop rings on at the loop's start.
    const auto s = Synth(
        R"({"tempo": 120, "lengthBeats": 2, "loop": true, "layers": [{"oscillators": [{"frequency": 300}],
        "envelope": {"attack": 0.001, "decay": 0, "sustain": 1, "release": 0.3}, "notes": [[1.5, "-", 0.5]]}]})");
    EXPECT_GT(Rms(s, 0, 4000), 0.1f);
    EXPECT_LT(Rms(s, 20000, 30000), 1e-4f);
    // A drone as long as the loop: the last sample runs smoothly into the first.
    const auto d =
        Synth(R"({"length": 1, "loop": true, "layers": [{"oscillators": [{"wave": "noise"}], "hold": 1,
        "envelope": {"attack": 0, "decay": 0, "sustain": 1, "release": 0}, "filter": {"type": "lowpass", "cutoff": 300}}]})");
    float largestStep = 0.0f;
    for (std::size_t i = 1; i < d.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(d[i] - d[i - 1]));
    }
    EXPECT_LE(std::abs(d.front() - d.back()), largestStep * 1.5f);
    EXPECT_GT(Rms(d, 0, 2000), 0.3f * Rms(d, 10000, 30000));  // no dip where the two ends meet
}

TEST(SoundSynth, PeakAndGainSetTheLevelAndNothingClips) {
    const char* loud =
        R"({"peak": 0.5, "layers": [{"oscillators": [{"wave": "square", "frequency": 200, "gain": 4}], "gain": 4, "hold": 0.2}]})";
    EXPECT_NEAR(Peak(Synth(loud)), 0.5f, 1e-4f);
    const char* hot =
        R"({"gain": 8, "layers": [{"oscillators": [{"wave": "saw", "frequency": 200, "gain": 4}], "gain": 4, "hold": 0.2}]})";
    EXPECT_LE(Peak(Synth(hot)), 1.0f);
    const char* narrow =
        R"({"layers": [{"oscillators": [{"wave": "square", "frequency": 441, "pulseWidth": 0.1}], "hold": 1,
        "envelope": {"attack": 0, "decay": 0, "sustain": 1, "release": 0}}]})";
    const auto n = Synth(narrow);
    double mean = 0.0;
    for (float x : n) {
        mean += x;
    }
    EXPECT_NEAR(mean / static_cast<double>(n.size()), 0.0, 0.01);  // a narrow pulse adds no offset
}

}  // namespace
