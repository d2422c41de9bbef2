/*
 * Checks an authored sound recipe and turns it into the SoundRecipe that synthesis uses. The
 * ReadContent methods parse single pitches and notes; AfterRead then works on the fields already
 * read, has MakeLayer and Pattern lay the notes out in beats and convert them to seconds, and
 * settles the total length and cost. Problems are added to the FieldReader, and reading mostly
 * goes on with clamped or default values so that one pass can report several. The recipe is
 * therefore only fit for use when the reader ends without errors.
 */
#include "platform/audio/SoundRecipeAsset.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/content/AssetRegistration.h"
#include "platform/content/FieldReader.h"

namespace platform {

namespace {

const AssetRegistration<SoundRecipeAsset> kRegistration("SoundRecipe");

constexpr std::size_t kMaxLayers = 32;
constexpr std::size_t kMaxOscillators = 8;
constexpr std::size_t kMaxNotes = 20000;  // over all layers and repeats

// Reports values outside the range a sound needs, at the field's JSON pointer.
class RangeCheck {
public:
    explicit RangeCheck(FieldReader& reader) : reader_(reader) {}

    void operator()(const std::string& at, const char* key, double value, double min, double max) {
        // The test is negated so that NaN, which fails both comparisons, is reported too. Both
        // limits are allowed values.
        if (!(value >= min && value <= max)) {
            reader_.AddError(JsonPointerAppend(at, key),
                             fmt::format("expected a number from {} to {}", min, max));
        }
    }

private:
    FieldReader& reader_;
};

// A note placed in beats from the start of its pattern, before repeats, offset and tempo are
// applied.
struct BeatNote {
    double beat;
    double beats;
    std::vector<float> frequencies;
    float velocity;
};

void CheckOscillator(RangeCheck& range, const SoundRecipe::Oscillator& o, const std::string& at) {
    range(at, "frequency", o.frequency, 0.0, 20000.0);
    range(at, "ratio", o.ratio, 0.01, 16.0);
    range(at, "detune", o.detune, -2400.0, 2400.0);
    range(at, "gain", o.gain, 0.0, 4.0);
    range(at, "pulseWidth", o.pulseWidth, 0.05, 0.95);
    range(at, "sweepTo", o.sweepTo, 0.01, 100.0);
    range(at, "sweepTime", o.sweepTime, 0.0, 30.0);
    range(at, "vibratoRate", o.vibratoRate, 0.0, 50.0);
    range(at, "vibratoDepth", o.vibratoDepth, 0.0, 2400.0);
}

void CheckEnvelope(RangeCheck& range, const SoundRecipe::Envelope& e, const std::string& at) {
    range(at, "attack", e.attack, 0.0, 30.0);
    range(at, "decay", e.decay, 0.0, 30.0);
    range(at, "sustain", e.sustain, 0.0, 1.0);
    range(at, "release", e.release, 0.0, 30.0);
}

void CheckFilter(FieldReader& reader, RangeCheck& range, const SoundRecipe::Filter& f,
                 const std::string& at) {
    range(at, "cutoff", f.cutoff, 10.0, 20000.0);
    // 0 lies outside the cutoff's range but means no sweep, so a plain range check would not do.
    if (f.cutoffEnd != 0.0f && !(f.cutoffEnd >= 10.0f && f.cutoffEnd <= 20000.0f)) {
        reader.AddError(JsonPointerAppend(at, "cutoffEnd"),
                        "expected 0 (no sweep) or a cutoff from 10 to 20000");
    }
    range(at, "sweepTime", f.sweepTime, 0.0, 30.0);
    range(at, "q", f.q, 0.1, 30.0);
}

// The layer's pattern in beats: its note list, or its steps ("x" a hit, "o" a soft hit, "."
// a rest; spaces and "|" only group the steps for the eye).
std::vector<BeatNote> Pattern(FieldReader& reader, RangeCheck& range, const SoundRecipeAsset::Layer& layer,
                              const std::string& at, double& patternBeats) {
    std::vector<BeatNote> pattern;
    patternBeats = 0.0;
    if (layer.notes) {
        for (std::size_t i = 0; i < layer.notes->size(); ++i) {
            const auto& n = (*layer.notes)[i];
            const std::string note = JsonPointerAppend(JsonPointerAppend(at, "notes"), i);
            // Comparing the error count tells whether this note passed. A bad one is left out, so
            // its values cannot stretch the pattern.
            const std::size_t before = reader.ErrorCount();
            // The indices 0, 2 and 3 in the pointers are places in the authored array; place 1,
            // the pitch, is checked when it is read.
            if (!(n.beat >= 0.0 && n.beat <= 10000.0)) {
                reader.AddError(JsonPointerAppend(note, 0), "expected a beat from 0 to 10000");
            }
            if (!(n.beats > 0.0 && n.beats <= 1000.0)) {
                reader.AddError(JsonPointerAppend(note, 2), "expected a length above 0 and up to 1000 beats");
            }
            if (!(n.velocity >= 0.0f && n.velocity <= 2.0f)) {
                reader.AddError(JsonPointerAppend(note, 3), "expected a velocity from 0 to 2");
            }
            if (reader.ErrorCount() == before) {
                pattern.push_back({n.beat, n.beats, n.pitch.frequencies, n.velocity});
                // The pattern ends with the note that sounds longest, not with the last one
                // listed: a note at beat 0 for 4 beats and one at beat 1 for 1 beat give max(4, 2)
                // = 4.
                patternBeats = std::max(patternBeats, n.beat + n.beats);
            }
        }
        return pattern;
    }
    // MakeLayer calls this only when notes or steps are given, so from here on `steps` holds a
    // value.
    range(at, "stepBeats", layer.stepBeats, 0.01, 64.0);
    // Without stepLength a hit is held for its whole step.
    const double stepLength = layer.stepLength.value_or(layer.stepBeats);
    range(at, "stepLength", stepLength, 0.001, 64.0);
    int index = 0;
    for (const char ch : *layer.steps) {
        if (ch == ' ' || ch == '|') {
            continue;
        }
        if (ch == 'x' || ch == 'o') {
            pattern.push_back({index * static_cast<double>(layer.stepBeats), stepLength,
                               layer.stepPitch.frequencies, ch == 'x' ? 1.0f : 0.5f});
        } else if (ch != '.') {
            reader.AddError(JsonPointerAppend(at, "steps"),
                            std::string("unexpected step '") + ch + "' (use x, o and .)");
            return {};
        }
        ++index;
    }
    // Rests count, also at the end: "x.o." with stepBeats 0.5 has hits at beats 0 and 1 and lasts
    // 4 x 0.5 = 2 beats.
    patternBeats = index * static_cast<double>(layer.stepBeats);
    return pattern;
}

// Builds one layer with its times in seconds, from a pattern or as a one-shot. `noteCount` runs on
// from layer to layer, so the limit on pattern notes holds for the recipe as a whole.
SoundRecipe::Layer MakeLayer(FieldReader& reader, const SoundRecipeAsset::Layer& authored,
                             const std::string& at, double secondsPerBeat, std::size_t& noteCount) {
    RangeCheck range(reader);
    SoundRecipe::Layer layer;
    if (authored.oscillators.empty() || authored.oscillators.size() > kMaxOscillators) {
        reader.AddError(JsonPointerAppend(at, "oscillators"), "expected a list of 1 to 8 oscillators");
    }
    for (std::size_t i = 0; i < authored.oscillators.size(); ++i) {
        CheckOscillator(range, authored.oscillators[i],
                        JsonPointerAppend(JsonPointerAppend(at, "oscillators"), i));
    }
    layer.oscillators = authored.oscillators;
    CheckEnvelope(range, authored.envelope, JsonPointerAppend(at, "envelope"));
    layer.envelope = authored.envelope;
    // Without an authored filter the type stays None.
    if (authored.filter) {
        CheckFilter(reader, range, *authored.filter, JsonPointerAppend(at, "filter"));
        layer.filter = *authored.filter;
    }
    range(at, "gain", authored.gain, 0.0, 4.0);
    range(at, "drive", authored.drive, 0.0, 20.0);
    layer.gain = authored.gain;
    layer.drive = authored.drive;

    if (authored.notes && authored.steps) {
        reader.AddError(JsonPointerAppend(at, "steps"), "a layer has either notes or steps, not both");
    } else if (authored.notes || authored.steps) {
        double patternBeats = 0.0;
        const std::vector<BeatNote> pattern = Pattern(reader, range, authored, at, patternBeats);
        const int repeat = authored.repeat.value_or(1);
        if (repeat < 1 || repeat > 1024) {
            reader.AddError(JsonPointerAppend(at, "repeat"), "expected a whole number from 1 to 1024");
        }
        // By default the repeats follow each other without a gap. An empty pattern makes that
        // default 0, which the range check then reports.
        const double every = authored.every.value_or(static_cast<float>(patternBeats));
        range(at, "every", every, 0.01, 10000.0);
        range(at, "offset", authored.offset, 0.0, 10000.0);
        // A bad repeat count has been reported by now but must not drive the loop: 5000 runs 1024
        // times and 0 runs once.
        for (int k = 0; k < std::clamp(repeat, 1, 1024); ++k) {
            for (const auto& n : pattern) {
                // The count stays above the limit after this, so a later layer with a pattern
                // stops at its first note.
                if (++noteCount > kMaxNotes) {
                    reader.AddError(at, "too many notes in this recipe (at most 20000 with repeats)");
                    return layer;
                }
                // At 120 beats a minute a beat is 0.5 s, so with offset 1 and every 4, the note at
                // beat 1 of the third round (k = 2) starts at (1 + 8 + 1) x 0.5 = 5 s.
                layer.notes.push_back({(authored.offset + k * every + n.beat) * secondsPerBeat,
                                       n.beats * secondsPerBeat, n.frequencies, n.velocity});
            }
        }
    } else {
        // A one-shot: one note at `start`, held for `hold` seconds (by default through its decay).
        SoundRecipe::Note note;
        // One-shot times are in seconds already, so the tempo does not touch them.
        range(at, "start", authored.start, 0.0, SoundRecipe::kMaxLength);
        note.start = authored.start;
        // An envelope left at its defaults gives 0.005 + 0.1 = 0.105 s.
        note.hold = authored.hold.value_or(layer.envelope.attack + layer.envelope.decay);
        range(at, "hold", note.hold, 0.0, SoundRecipe::kMaxLength);
        if (authored.pitch) {
            note.frequencies = authored.pitch->frequencies;
        }
        layer.notes.push_back(std::move(note));
    }
    // A note without frequencies gives an oscillator no pitch to follow, so every oscillator
    // except noise must bring its own. The test depends on the oscillators alone, which is why the
    // first such note settles it for the layer.
    for (const auto& n : layer.notes) {
        if (!n.frequencies.empty()) {
            continue;
        }
        for (std::size_t i = 0; i < layer.oscillators.size(); ++i) {
            const auto& osc = layer.oscillators[i];
            if (osc.wave != SoundRecipe::Wave::Noise && osc.frequency <= 0.0f) {
                reader.AddError(JsonPointerAppend(JsonPointerAppend(at, "oscillators"), i),
                                "this layer plays unpitched notes, so its oscillator needs a frequency");
                return layer;
            }
        }
        break;
    }
    return layer;
}

}  // namespace

void SoundRecipeAsset::Pitch::ReadContent(FieldReader& reader, const nlohmann::json& value,
                                          const std::string& pointer) {
    // Starting empty keeps a second read from adding to the first. An empty list is also a valid
    // result, the unpitched hit that "-" stands for.
    frequencies.clear();
    if (value.is_number()) {
        const double hz = value.get<double>();
        if (!(hz > 0.0 && hz <= 20000.0)) {
            reader.AddError(pointer, "expected a pitch from 0 to 20000 Hz");
            return;
        }
        frequencies.push_back(static_cast<float>(hz));
        return;
    }
    if (!value.is_string()) {
        reader.AddError(pointer, "expected a note name (\"C4\"), a chord (\"C4 E4 G4\"), Hz, or \"-\"");
        return;
    }
    std::istringstream words(value.get<std::string>());
    std::string word;
    while (words >> word) {
        if (word == "-") {
            continue;
        }
        const float hz = SoundRecipe::NoteFrequency(word);
        // Real notes have frequencies above 0, so 0 can only mean that the name did not parse. The
        // notes found so far are dropped, so no half-read chord remains.
        if (hz <= 0.0f) {
            reader.AddError(pointer, "\"" + word + "\" is not a note name (like C4, F#3 or Bb2)");
            frequencies.clear();
            return;
        }
        frequencies.push_back(hz);
    }
}

void SoundRecipeAsset::NoteEntry::ReadContent(FieldReader& reader, const nlohmann::json& value,
                                              const std::string& pointer) {
    // The shape is checked before any element is read, because the get calls below would throw on
    // another kind. The pitch at index 1 may be a number or a string and is left to
    // Pitch::ReadContent.
    if (!value.is_array() || value.size() < 3 || value.size() > 4 || !value[0].is_number() ||
        !value[2].is_number() || (value.size() == 4 && !value[3].is_number())) {
        reader.AddError(pointer, "expected [beat, pitch, beats] or [beat, pitch, beats, velocity]");
        return;
    }
    beat = value[0].get<double>();
    beats = value[2].get<double>();
    // [0, "C4", 2] is a C4 at beat 0, held for 2 beats at velocity 1.
    velocity = value.size() == 4 ? value[3].get<float>() : 1.0f;
    pitch.ReadContent(reader, value[1], JsonPointerAppend(pointer, 1));
}

void SoundRecipeAsset::AfterRead(FieldReader& reader) {
    RangeCheck range(reader);
    range("", "tempo", tempo_, 20.0, 400.0);
    range("", "gain", recipe_.gain, 0.0, 8.0);
    range("", "peak", recipe_.peak, 0.0, 1.0);
    range("/echo", "delay", recipe_.echo.delay, 0.0, 5.0);
    range("/echo", "feedback", recipe_.echo.feedback, 0.0, 0.95);
    range("/echo", "mix", recipe_.echo.mix, 0.0, 1.0);
    // The clamp keeps a tempo of 0, already reported above, from dividing by zero: it counts as
    // 20, or 3 s a beat.
    const double secondsPerBeat = 60.0 / std::clamp(tempo_, 20.0f, 400.0f);
    if (length_ && lengthBeats_) {
        reader.AddError("/lengthBeats", "give either length (seconds) or lengthBeats, not both");
    }
    // The length comes before the layers because note starts are checked against it. 0 stands for
    // not given, also when authored as 0, and is replaced by a length worked out from the notes.
    recipe_.length = 0.0f;
    if (length_) {
        range("", "length", *length_, 0.0, SoundRecipe::kMaxLength);
        recipe_.length = std::clamp(*length_, 0.0f, SoundRecipe::kMaxLength);
    } else if (lengthBeats_) {
        range("", "lengthBeats", *lengthBeats_, 0.0, 10000.0);
        // 16 beats at tempo 120 come to 16 x 0.5 = 8 s.
        const double seconds = *lengthBeats_ * secondsPerBeat;
        if (seconds > SoundRecipe::kMaxLength) {
            reader.AddError("/lengthBeats", fmt::format("the sound would last {:.1f} s; at most {} s",
                                                        seconds, SoundRecipe::kMaxLength));
        } else {
            recipe_.length = static_cast<float>(seconds);
        }
    }
    if (layers_.empty() || layers_.size() > kMaxLayers) {
        reader.AddError("/layers", "expected a list of 1 to 32 layers");
        return;
    }
    std::size_t noteCount = 0;
    double end = 0.0;
    // Reading into the same asset again must not add to the earlier layers.
    recipe_.layers.clear();
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const std::string at = JsonPointerAppend("/layers", i);
        recipe_.layers.push_back(MakeLayer(reader, layers_[i], at, secondsPerBeat, noteCount));
        const auto& layer = recipe_.layers.back();
        for (const auto& n : layer.notes) {
            // The end of the latest release, needed only when no length was given.
            end = std::max(end, n.start + n.hold + layer.envelope.release);
            // Only the start is checked; a note may begin inside the sound and ring on past its
            // end.
            if (recipe_.length > 0.0f && n.start >= recipe_.length) {
                reader.AddError(
                    at, fmt::format("a note starts at {:.3f} s, after the sound's end at {:.3f} s", n.start,
                                    recipe_.length));
                // One report per layer is enough. Leaving early makes `end` incomplete, but it is
                // not used when a length is set, and this branch needs one.
                break;
            }
        }
    }
    if (recipe_.length <= 0.0f) {
        if (recipe_.loop) {
            reader.AddError("/length", "a looping sound needs its length (length or lengthBeats)");
        }
        // Leaves room for four echo delays after the last release: a note ending at 0.155 s with a
        // delay of 0.25 s gives 1.155 s. The result is cut at kMaxLength.
        recipe_.length =
            static_cast<float>(std::min<double>(end + recipe_.echo.delay * 4.0, SoundRecipe::kMaxLength));
    }
    // A length of 0 may just follow from an earlier error, so it is reported only when there is
    // none.
    if (recipe_.length <= 0.0f && !reader.Failed()) {
        reader.AddError("/length", "the sound has no length");
    }
    // Seconds of oscillator output the synthesis would compute: a recipe far beyond what any
    // sound needs would stall the game while it plays.
    double work = 0.0;
    for (const auto& layer : recipe_.layers) {
        for (const auto& n : layer.notes) {
            // A note costs no more than the sound's own length. A three-note chord on two
            // oscillators, held 0.5 s with a release of 0.5 s, adds 1 x 3 x 2 = 6 s; an unpitched
            // note counts as one frequency.
            const double seconds = std::min<double>(n.hold + layer.envelope.release, recipe_.length);
            work += seconds * static_cast<double>(std::max<std::size_t>(n.frequencies.size(), 1)) *
                    static_cast<double>(layer.oscillators.size());
        }
    }
    if (work > SoundRecipe::kMaxWork) {
        reader.AddError("/layers",
                        fmt::format("the notes add up to {:.0f} s of oscillator output; at most {:.0f} s",
                                    work, SoundRecipe::kMaxWork));
    }
}

}  // namespace platform
