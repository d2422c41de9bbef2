/*
 * Loads the game's real sound recipes and measures the samples they produce. Effects and music are
 * checked for existence, level and length; music is also checked for a steady beat, bass and a
 * clean loop. The rhythm check turns samples into loudness rises per 10 ms, then compares that
 * curve with itself shifted by musical distances.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/SoundLibrary.h"
#include "support/LogCapture.h"

namespace {

const std::filesystem::path kClips = std::filesystem::path(RAILGUARD_SOURCE_CONTENT_DIR) / "sounds/clips";
constexpr int kRate = 44100;

// What the game asks for by name.
const char* const kEffects[] = {"TapCommon",    "CannonShot",   "AutoCannonShot", "MinigunShot",
                                "MortarShot",   "RocketLaunch", "RailgunCharge",  "RailgunShot",
                                "LaserShot",    "Explosion",    "ExplosionSmall", "Hit",
                                "TrainRunning", "Jammer",       "EnergyBoost"};
const char* const kMusic[] = {"Main", "Hangar", "Battle"};

float Rms(const std::vector<float>& s) {
    double sum = 0.0;
    // Summed in double, since a float would lose small squares over the many samples of a long
    // clip.
    for (float x : s) {
        sum += static_cast<double>(x) * x;
    }
    // The divisor is at least 1, so an empty list gives 0 instead of dividing by zero.
    return static_cast<float>(std::sqrt(sum / static_cast<double>(std::max<std::size_t>(s.size(), 1))));
}

// Loudness rises, 10 ms at a time (peaks where notes and drum hits begin), around their mean.
std::vector<float> Onsets(const std::vector<float>& s) {
    // A hop is 441 samples, which makes 100 values per second; a shorter remainder at the end is
    // left out.
    constexpr std::size_t kHop = kRate / 100;
    std::vector<float> energy;
    for (std::size_t at = 0; at + kHop <= s.size(); at += kHop) {
        energy.push_back(Rms(
            std::vector<float>(s.begin() + static_cast<long>(at), s.begin() + static_cast<long>(at + kHop))));
    }
    std::vector<float> rise(energy.size(), 0.0f);
    double mean = 0.0;
    for (std::size_t i = 0; i < energy.size(); ++i) {
        // The first value is compared with the last, because the clip is a loop. Adding the size
        // before subtracting 1 keeps the unsigned index from wrapping below zero. Falls in
        // loudness count as 0.
        rise[i] = std::max(0.0f, energy[i] - energy[(i + energy.size() - 1) % energy.size()]);
        mean += rise[i];
    }
    // Around its mean, so a busy mix does not read as periodic at every lag.
    mean /= static_cast<double>(std::max<std::size_t>(rise.size(), 1));
    for (float& r : rise) {
        r -= static_cast<float>(mean);
    }
    return rise;
}

// Circular autocorrelation of the onsets at `lag` frames, against lag 0.
float Periodicity(const std::vector<float>& onsets, double lag) {
    // A lag is seldom a whole number of frames, so the shifted value is mixed from its two
    // neighbours: a lag of 37.5 takes half of 37 and half of 38.
    const auto whole = static_cast<std::size_t>(lag);
    const float frac = static_cast<float>(lag - static_cast<double>(whole));
    double at = 0.0;
    double zero = 0.0;
    const std::size_t n = onsets.size();
    for (std::size_t i = 0; i < n; ++i) {
        const float shifted = onsets[(i + whole) % n] * (1.0f - frac) + onsets[(i + whole + 1) % n] * frac;
        at += static_cast<double>(onsets[i]) * shifted;
        // The curve's match with itself unshifted, used as the scale: a perfect repeat gives 1.
        // The onsets must vary, or this sum would be zero.
        zero += static_cast<double>(onsets[i]) * onsets[i];
    }
    return static_cast<float>(at / zero);
}

TEST(SoundContent, EveryRecipeMakesAClipAndEveryNamedSoundExists) {
    testsupport::LogCapture log;
    platform::SoundLibrary library(kRate);
    library.SetFolder(kClips);
    EXPECT_EQ(library.LoadAll(), 0);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    std::vector<std::string> wanted(std::begin(kEffects), std::end(kEffects));
    wanted.insert(wanted.end(), std::begin(kMusic), std::end(kMusic));
    for (const auto& name : wanted) {
        const auto clip = library.Get(name);
        ASSERT_TRUE(clip) << name;
        float peak = 0.0f;
        for (float x : clip->Samples()) {
            // Checked before the peak, since comparisons with NaN would let a broken sample pass
            // unnoticed.
            ASSERT_TRUE(std::isfinite(x)) << name;
            peak = std::max(peak, std::abs(x));
        }
        EXPECT_GT(peak, 0.2f) << name << " is too quiet to hear";
        EXPECT_LE(peak, 0.96f) << name << " leaves no headroom";
        EXPECT_GT(clip->Length(), 0.03f) << name;
        EXPECT_LT(clip->Length(), 30.0f) << name;
    }
}

TEST(SoundContent, MusicLoopsHaveABeatABassAndASeamlessJoin) {
    platform::SoundLibrary library(kRate);
    library.SetFolder(kClips);
    for (const char* name : kMusic) {
        std::ifstream in(kClips / (std::string(name) + ".json"));
        const auto recipe = nlohmann::json::parse(in);
        ASSERT_TRUE(recipe.value("loop", false)) << name;
        // Seconds per beat: a tempo of 120 gives 0.5.
        const double beat = 60.0 / recipe.at("tempo").get<double>();
        const auto clip = library.Get(name);
        ASSERT_TRUE(clip);
        const auto& s = clip->Samples();
        EXPECT_GE(clip->Length(), 8.0f) << name << " repeats too soon";

        // A steady groove on a grid: the onsets line up with themselves a bar later far
        // better than half a sixteenth off the grid.
        const auto onsets = Onsets(s);
        // Onsets come 100 to the second, so a beat of 0.5 s is 50 frames and a bar of four beats
        // is 200.
        const double beatFrames = beat * 100.0;
        const float onBar = Periodicity(onsets, beatFrames * 4.0);
        float offGrid = 0.0f;
        // Odd eighths of a beat lie midway between sixteenths, where a piece on the grid should
        // match itself least. The strongest of the four is kept as the rival to beat.
        for (double part : {0.125, 0.375, 0.625, 0.875}) {
            offGrid = std::max(offGrid, Periodicity(onsets, beatFrames * part));
        }
        EXPECT_GT(onBar, 0.15f) << name;
        EXPECT_GT(onBar, 1.5f * offGrid) << name << ": on the bar " << onBar << ", off the grid " << offGrid;

        // A bass line: a good part of the level lies under 200 Hz.
        std::vector<float> low(s.size());
        // Coefficient of a one-pole low-pass filter at 200 Hz, about 0.028 at this rate: each
        // output moves that share of the way towards the input, so fast changes are mostly lost.
        const float a = 1.0f - std::exp(-2.0f * 3.14159265f * 200.0f / kRate);
        float y = 0.0f;
        for (std::size_t i = 0; i < s.size(); ++i) {
            y += a * (s[i] - y);
            low[i] = y;
        }
        EXPECT_GT(Rms(low), 0.3f * Rms(s)) << name;

        // The end runs into the start like any other pair of neighbouring samples.
        float largestStep = 0.0f;
        // The clip's own largest step is the measure for the join, so bright music may jump
        // further there than soft music before it counts as a click.
        for (std::size_t i = 1; i < s.size(); ++i) {
            largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
        }
        EXPECT_LE(std::abs(s.front() - s.back()), largestStep) << name;
    }
}

}  // namespace
