/*
 * Renders a recipe into one mono buffer. SampleCount fixes its size, RenderNote adds each note
 * into it, and once the notes are summed the echo, the gain and the peak scaling run over the
 * whole buffer. Within a note the oscillators are summed first, then pass through envelope, filter
 * and drive in that order. In a looping recipe, notes and echoes that pass the buffer's end wrap
 * round to its start.
 */
#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

#include "platform/audio/Biquad.h"

namespace platform::SoundSynth {

namespace {

constexpr int kFilterUpdate = 16;  // samples between cutoff updates of a sweeping filter

struct Noise {
    std::uint32_t state;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// Softens the jump of a saw or square at its edge (a polynomial band-limited step), so high
// notes do not alias into harsh whistles.
float Blep(float t, float dt) {
    // Just after the jump the result climbs from -1 to 0 over one sample's step of phase: with dt
    // 0.1, a t of 0.05 gives -0.25. The branch below climbs from 0 to 1 just before the jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// sin(2 pi phase) for a phase in [0, 1), within 4e-6: a polynomial on the folded quarter
// wave, several times faster than std::sin, which dominated the time to make music.
float Sine(float phase) {
    float x = 2.0f * phase;  // sin(pi x)
    // Folds x into [-0.5, 0.5], where the polynomial holds: phase 0.4 gives x 0.8, mirrored to
    // 0.2, and phase 0.75 gives 1.5, then -0.5, for a sine of -1.
    if (x > 1.0f) {
        x -= 2.0f;
    }
    if (x > 0.5f) {
        x = 1.0f - x;
    } else if (x < -0.5f) {
        x = -1.0f - x;
    }
    const float x2 = x * x;
    return x *
           (3.14159265f + x2 * (-5.16771278f + x2 * (2.55016404f + x2 * (-0.59926453f + x2 * 0.08214589f))));
}

float Wave(const SoundRecipe::Oscillator& osc, float phase, float dt, Noise& noise) {
    switch (osc.wave) {
        case SoundRecipe::Wave::Sine:
            return Sine(phase);
        case SoundRecipe::Wave::Triangle:
            return 1.0f - 4.0f * std::abs(phase - 0.5f);
        case SoundRecipe::Wave::Saw:
            return 2.0f * phase - 1.0f - Blep(phase, dt);
        case SoundRecipe::Wave::Square: {
            // Less the pulse's mean, so narrow pulses add no offset to the mix.
            float v = (phase < osc.pulseWidth ? 1.0f : -1.0f) - (2.0f * osc.pulseWidth - 1.0f);
            // The pulse rises at phase 0 and falls at pulseWidth, so one step is added and the
            // other subtracted. At width 0.25 the levels without the mean are 1.5 and -0.5, scaled
            // to 1 and -1/3.
            v += Blep(phase, dt);
            float shifted = phase - osc.pulseWidth;
            if (shifted < 0.0f) {
                shifted += 1.0f;
            }
            // Scaled back into [-1, 1] now that the mean is gone.
            return (v - Blep(shifted, dt)) / (1.0f + std::abs(2.0f * osc.pulseWidth - 1.0f));
        }
        case SoundRecipe::Wave::Noise:
            return noise.Next();
    }
    return 0.0f;
}

float Envelope(const SoundRecipe::Envelope& e, double t, double hold) {
    auto held = [&e](double s) {
        if (s < e.attack) {
            return static_cast<float>(s / e.attack);
        }
        if (e.decay <= 0.0f) {
            return e.sustain;
        }
        // The decay has no hard end: after e.decay seconds about 0.7% (e^-5) of the gap to the
        // sustain level is left, and it keeps shrinking while the note is held.
        const double into = (s - e.attack) / e.decay;
        return static_cast<float>(e.sustain + (1.0 - e.sustain) * std::exp(-5.0 * into));
    };
    if (t < hold) {
        return held(t);
    }
    if (e.release <= 0.0f) {
        return 0.0f;
    }
    const double x = (t - hold) / e.release;
    if (x >= 1.0) {
        return 0.0f;
    }
    // The release starts from the level reached when the hold ends, so a note let go during its
    // attack does not jump: attack 0.1 and hold 0.05 start it at 0.5, and halfway through it is at
    // 0.125.
    const float from = held(hold);
    return from * static_cast<float>((1.0 - x) * (1.0 - x));
}

float Cutoff(const SoundRecipe::Filter& f, double t) {
    if (f.cutoffEnd <= 0.0f) {
        return f.cutoff;
    }
    const double k = f.sweepTime > 0.0f ? std::min(t / f.sweepTime, 1.0) : 1.0;
    // The sweep is geometric, covering equal intervals in equal times: from 200 to 3200 Hz,
    // halfway is 800 Hz.
    return static_cast<float>(f.cutoff * std::pow(f.cutoffEnd / f.cutoff, k));
}

void RenderNote(const SoundRecipe::Layer& layer, const SoundRecipe::Note& note, std::vector<float>& out,
                bool wrap, int rate, std::uint32_t seed) {
    const std::size_t total = out.size();
    const double duration = note.hold + layer.envelope.release;
    auto count = static_cast<std::size_t>(std::ceil(duration * rate));
    // A note as long as a loop (a drone) runs on past the loop's end and is cross-faded into
    // its own start, so the seam neither clicks nor overlaps itself.
    const std::size_t fade = wrap && count >= total ? std::min<std::size_t>(total / 4, rate / 20) : 0;
    if (wrap) {
        count = std::min(count, total + fade);
    }
    const auto first = static_cast<std::size_t>(std::llround(note.start * rate));
    if (!wrap && first >= total) {
        return;
    }
    // One unpitched voice, or one per note of the chord.
    std::vector<float> pitches = note.frequencies;
    if (pitches.empty()) {
        pitches.push_back(0.0f);
    }
    const std::size_t oscs = layer.oscillators.size();
    Noise noise{seed * 2654435761u + 1u};
    std::vector<float> phases(pitches.size() * oscs);
    for (float& p : phases) {
        p = 0.5f * (noise.Next() + 1.0f);  // free-running phases: detuned copies do not start in step
    }
    std::vector<float> detune(oscs);
    for (std::size_t k = 0; k < oscs; ++k) {
        detune[k] = std::exp2(layer.oscillators[k].detune / 1200.0f);
    }
    Biquad filter;
    const bool filtered = layer.filter.type != SoundRecipe::FilterType::None;
    const bool sweeping = filtered && layer.filter.cutoffEnd > 0.0f;
    if (filtered) {
        filter.Set(layer.filter.type, layer.filter.cutoff, layer.filter.q, rate);
    }
    const float drive = layer.drive;
    const float driveNorm = drive > 0.0f ? 1.0f / std::tanh(drive) : 1.0f;
    // Dividing by the root of the voice count keeps big chords from swamping single notes: four
    // pitches play at half level each.
    const float scale = layer.gain * note.velocity / std::sqrt(static_cast<float>(pitches.size()));
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = first + i;
        if (!wrap && at >= total) {
            break;
        }
        const double t = static_cast<double>(i) / rate;
        const float env = Envelope(layer.envelope, t, note.hold);
        float sum = 0.0f;
        for (std::size_t p = 0; p < pitches.size(); ++p) {
            for (std::size_t k = 0; k < oscs; ++k) {
                const auto& osc = layer.oscillators[k];
                float hz = (osc.frequency > 0.0f ? osc.frequency : pitches[p] * osc.ratio) * detune[k];
                if (osc.sweepTo != 1.0f) {
                    // sweepTo is a ratio, approached geometrically and then held: with 0.5, 440 Hz
                    // passes about 311 Hz halfway and ends at 220 Hz. A sweepTime of 0 applies the
                    // full ratio from the start.
                    const double s = osc.sweepTime > 0.0f ? std::min(t / osc.sweepTime, 1.0) : 1.0;
                    hz *= static_cast<float>(std::pow(osc.sweepTo, s));
                }
                if (osc.vibratoDepth > 0.0f) {
                    const double cycles = osc.vibratoRate * t;
                    hz *= std::exp2(osc.vibratoDepth / 1200.0f *
                                    Sine(static_cast<float>(cycles - std::floor(cycles))));
                }
                // With the step capped at half a cycle, the single subtraction below is enough to
                // bring the phase back under 1.
                const float dt = std::min(hz / static_cast<float>(rate), 0.5f);
                float& phase = phases[p * oscs + k];
                sum += osc.gain * Wave(osc, phase, dt, noise);
                phase += dt;
                if (phase >= 1.0f) {
                    phase -= 1.0f;
                }
            }
        }
        float x = sum * env * scale;
        if (filtered) {
            if (sweeping && i % kFilterUpdate == 0) {
                filter.Set(layer.filter.type, Cutoff(layer.filter, t), layer.filter.q, rate);
            }
            x = filter.Process(x);
        }
        if (drive > 0.0f) {
            // The division keeps an input of 1 at 1 while quieter ones are lifted: with drive 2,
            // 0.5 becomes about 0.79.
            x = std::tanh(drive * x) * driveNorm;
        }
        if (fade > 0) {
            // The tail past the loop's end lands on the same samples as the start, and their gains
            // add up to 1: with a fade of 2400, sample 600 takes 0.25 of the start and 0.75 of the
            // tail.
            if (i < fade) {
                x *= static_cast<float>(i) / static_cast<float>(fade);
            } else if (i >= total) {
                x *= 1.0f - static_cast<float>(i - total) / static_cast<float>(fade);
            }
        }
        out[at % total] += x;
    }
}

void ApplyEcho(const SoundRecipe::Echo& echo, std::vector<float>& out, bool wrap, int rate) {
    const auto delay = static_cast<std::size_t>(echo.delay * static_cast<float>(rate));
    if (delay == 0 || delay >= out.size()) {
        return;
    }
    const std::vector<float> dry = out;
    std::vector<float> wet(out.size(), 0.0f);
    // A loop's echo runs round twice so the repeats of its end are heard at its start.
    const std::size_t passes = wrap ? 2 : 1;
    for (std::size_t n = 0; n < out.size() * passes; ++n) {
        const std::size_t i = n % out.size();
        float back = 0.0f;
        if (n >= delay) {
            const std::size_t j = (n - delay) % out.size();
            // Feeding the wet signal back makes the repeats: with mix 0.4 and feedback 0.5, a
            // click of 1 returns as 0.4, 0.2, 0.1, one delay apart.
            back = dry[j] + echo.feedback * wet[j];
        }
        wet[i] = back;
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = dry[i] + echo.mix * wet[i];
    }
}

}  // namespace

std::size_t SampleCount(const SoundRecipe& recipe, int sampleRate) {
    return static_cast<std::size_t>(
        std::ceil(std::clamp(recipe.length, 0.0f, SoundRecipe::kMaxLength) * static_cast<float>(sampleRate)));
}

std::vector<float> Render(const SoundRecipe& recipe, int sampleRate) {
    const std::size_t total = SampleCount(recipe, sampleRate);
    std::vector<float> out(total, 0.0f);
    if (total == 0) {
        return out;
    }
    const auto seed = static_cast<std::uint32_t>(std::hash<std::string>{}(recipe.name));
    std::uint32_t noteIndex = 0;
    for (const auto& layer : recipe.layers) {
        for (const auto& note : layer.notes) {
            // The count runs on across layers, so equal notes get different seeds; inserting a
            // note changes the noise and starting phases of those after it.
            RenderNote(layer, note, out, recipe.loop, sampleRate, seed + ++noteIndex);
        }
    }
    ApplyEcho(recipe.echo, out, recipe.loop, sampleRate);
    float peak = 0.0f;
    for (float& s : out) {
        s *= recipe.gain;
        peak = std::max(peak, std::abs(s));
    }
    // The peak is measured after echo and gain, so when recipe.peak is set a positive gain cancels
    // out. A silent buffer keeps a scale of 1, which avoids dividing by zero.
    const float scale = recipe.peak > 0.0f && peak > 0.0f ? recipe.peak / peak : 1.0f;
    for (float& s : out) {
        s = std::clamp(s * scale, -1.0f, 1.0f);
    }
    return out;
}

}  // namespace platform::SoundSynth
