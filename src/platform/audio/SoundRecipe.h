#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// How to make a sound: plain definitions, read from a recipe (a SoundRecipeAsset) with every
// default filled in and notes laid out in seconds; SoundSynth turns them into samples.
struct SoundRecipe {
    enum class Wave { Sine, Triangle, Square, Saw, Noise };
    enum class FilterType { None, Lowpass, Highpass, Bandpass };

    struct Oscillator {
        Wave wave = Wave::Sine;
        float frequency = 0.0f;  // Hz; 0 follows the note's pitch
        float ratio = 1.0f;      // times the note's pitch
        float detune = 0.0f;     // cents
        float gain = 1.0f;
        float pulseWidth = 0.5f;  // square only
        float sweepTo = 1.0f;     // pitch factor reached after sweepTime (an exponential glide)
        float sweepTime = 0.0f;
        float vibratoRate = 0.0f;   // Hz
        float vibratoDepth = 0.0f;  // cents

        template <class V>
        void VisitFields(V& v) {
            v("wave", wave);
            v("frequency", frequency);
            v("ratio", ratio);
            v("detune", detune);
            v("gain", gain);
            v("pulseWidth", pulseWidth);
            v("sweepTo", sweepTo);
            v("sweepTime", sweepTime);
            v("vibratoRate", vibratoRate);
            v("vibratoDepth", vibratoDepth);
        }
    };
    struct Envelope {
        float attack = 0.005f;
        float decay = 0.1f;
        float sustain = 1.0f;  // level held after the decay while the note is held
        float release = 0.05f;

        template <class V>
        void VisitFields(V& v) {
            v("attack", attack);
            v("decay", decay);
            v("sustain", sustain);
            v("release", release);
        }
    };
    struct Filter {
        FilterType type = FilterType::None;
        float cutoff = 1000.0f;  // Hz
        float cutoffEnd = 0.0f;  // Hz reached after sweepTime; 0 keeps the cutoff
        float sweepTime = 0.0f;
        float q = 0.707f;

        template <class V>
        void VisitFields(V& v) {
            v("type", type);
            v("cutoff", cutoff);
            v("cutoffEnd", cutoffEnd);
            v("sweepTime", sweepTime);
            v("q", q);
        }
    };
    struct Note {
        double start = 0.0;              // seconds
        double hold = 0.0;               // seconds before the release begins
        std::vector<float> frequencies;  // a chord; empty for an unpitched hit
        float velocity = 1.0f;
    };
    struct Layer {
        std::vector<Oscillator> oscillators;
        Envelope envelope;
        Filter filter;
        float gain = 1.0f;
        float drive = 0.0f;  // soft saturation; 0 is clean
        std::vector<Note> notes;
    };
    struct Echo {
        float delay = 0.0f;  // seconds; 0 is no echo
        float feedback = 0.3f;
        float mix = 0.3f;

        template <class V>
        void VisitFields(V& v) {
            v("delay", delay);
            v("feedback", feedback);
            v("mix", mix);
        }
    };

    std::string name;
    float length = 0.0f;  // seconds
    bool loop = false;    // tails wrap around to the start, so the clip repeats seamlessly
    float gain = 1.0f;
    float peak = 0.0f;  // when above 0 the result is scaled to this peak level
    Echo echo;
    std::vector<Layer> layers;

    static constexpr float kMaxLength = 120.0f;
    // Oscillator seconds (notes x chord notes x oscillators x seconds) one recipe may ask for;
    // the game's longest music loop needs under 700.
    static constexpr double kMaxWork = 10000.0;

    // Frequency of a note name ("A4" is 440 Hz, "C#3", "Bb2"); 0 when it is not one.
    static float NoteFrequency(std::string_view name);
};

}  // namespace platform
