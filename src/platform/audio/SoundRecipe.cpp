#include "platform/audio/SoundRecipe.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include <fmt/format.h>

#include "platform/audio/JsonFieldReader.h"

namespace platform {

namespace {

using nlohmann::json;
using Path = std::string;

constexpr int kMaxLayers = 32;
constexpr int kMaxOscillators = 8;
constexpr std::size_t kMaxNotes = 20000;  // over all layers and repeats

struct Context {
    JsonFieldReader& reader;
    double secondsPerBeat;
    std::size_t notes = 0;
};

std::string At(const Path& path, const char* key) {
    return JsonFieldReader::Join(path, key);
}

SoundRecipe::Wave ReadWave(Context& c, const json& o, const Path& path) {
    const std::string name = c.reader.String(o, path, "wave", "sine");
    static const std::pair<const char*, SoundRecipe::Wave> kWaves[] = {
        {"sine", SoundRecipe::Wave::Sine},     {"triangle", SoundRecipe::Wave::Triangle},
        {"square", SoundRecipe::Wave::Square}, {"saw", SoundRecipe::Wave::Saw},
        {"noise", SoundRecipe::Wave::Noise},
    };
    for (const auto& [text, wave] : kWaves) {
        if (name == text) {
            return wave;
        }
    }
    c.reader.Error(At(path, "wave"),
                   "expected one of sine, triangle, square, saw, noise, got \"" + name + "\"");
    return SoundRecipe::Wave::Sine;
}

SoundRecipe::Oscillator ReadOscillator(Context& c, const json& o, const Path& path) {
    SoundRecipe::Oscillator osc;
    if (!c.reader.IsObject(o, path)) {
        return osc;
    }
    c.reader.CheckKeys(o, path,
                       {"wave", "frequency", "ratio", "detune", "gain", "pulseWidth", "sweepTo", "sweepTime",
                        "vibratoRate", "vibratoDepth"});
    auto& r = c.reader;
    osc.wave = ReadWave(c, o, path);
    osc.frequency = r.Number(o, path, "frequency", 0.0f, 0.0f, 20000.0f);
    osc.ratio = r.Number(o, path, "ratio", 1.0f, 0.01f, 16.0f);
    osc.detune = r.Number(o, path, "detune", 0.0f, -2400.0f, 2400.0f);
    osc.gain = r.Number(o, path, "gain", 1.0f, 0.0f, 4.0f);
    osc.pulseWidth = r.Number(o, path, "pulseWidth", 0.5f, 0.05f, 0.95f);
    osc.sweepTo = r.Number(o, path, "sweepTo", 1.0f, 0.01f, 100.0f);
    osc.sweepTime = r.Number(o, path, "sweepTime", 0.0f, 0.0f, 30.0f);
    osc.vibratoRate = r.Number(o, path, "vibratoRate", 0.0f, 0.0f, 50.0f);
    osc.vibratoDepth = r.Number(o, path, "vibratoDepth", 0.0f, 0.0f, 2400.0f);
    return osc;
}

SoundRecipe::Envelope ReadEnvelope(Context& c, const json& layer, const Path& layerPath) {
    SoundRecipe::Envelope env;
    const auto it = layer.find("envelope");
    if (it == layer.end()) {
        return env;
    }
    const Path path = At(layerPath, "envelope");
    if (!c.reader.IsObject(*it, path)) {
        return env;
    }
    c.reader.CheckKeys(*it, path, {"attack", "decay", "sustain", "release"});
    env.attack = c.reader.Number(*it, path, "attack", env.attack, 0.0f, 30.0f);
    env.decay = c.reader.Number(*it, path, "decay", env.decay, 0.0f, 30.0f);
    env.sustain = c.reader.Number(*it, path, "sustain", env.sustain, 0.0f, 1.0f);
    env.release = c.reader.Number(*it, path, "release", env.release, 0.0f, 30.0f);
    return env;
}

SoundRecipe::Filter ReadFilter(Context& c, const json& layer, const Path& layerPath) {
    SoundRecipe::Filter filter;
    const auto it = layer.find("filter");
    if (it == layer.end()) {
        return filter;
    }
    const Path path = At(layerPath, "filter");
    if (!c.reader.IsObject(*it, path)) {
        return filter;
    }
    c.reader.CheckKeys(*it, path, {"type", "cutoff", "cutoffEnd", "sweepTime", "q"});
    const std::string type = c.reader.String(*it, path, "type", "lowpass");
    if (type == "lowpass") {
        filter.type = SoundRecipe::FilterType::Lowpass;
    } else if (type == "highpass") {
        filter.type = SoundRecipe::FilterType::Highpass;
    } else if (type == "bandpass") {
        filter.type = SoundRecipe::FilterType::Bandpass;
    } else {
        c.reader.Error(At(path, "type"), "expected lowpass, highpass or bandpass, got \"" + type + "\"");
    }
    filter.cutoff = c.reader.Number(*it, path, "cutoff", filter.cutoff, 10.0f, 20000.0f);
    filter.cutoffEnd = c.reader.Number(*it, path, "cutoffEnd", 0.0f, 0.0f, 20000.0f);
    if (filter.cutoffEnd > 0.0f && filter.cutoffEnd < 10.0f) {
        c.reader.Error(At(path, "cutoffEnd"), "expected 0 (no sweep) or a cutoff from 10 to 20000");
        filter.cutoffEnd = 0.0f;
    }
    filter.sweepTime = c.reader.Number(*it, path, "sweepTime", 0.0f, 0.0f, 30.0f);
    filter.q = c.reader.Number(*it, path, "q", filter.q, 0.1f, 30.0f);
    return filter;
}

// "C4", "C4 E4 G4", a number of Hz, or "-" for an unpitched hit.
bool ReadPitch(Context& c, const json& value, const Path& path, std::vector<float>& out) {
    out.clear();
    if (value.is_number()) {
        const double hz = value.get<double>();
        if (!(hz > 0.0 && hz <= 20000.0)) {
            c.reader.Error(path, "expected a pitch from 0 to 20000 Hz");
            return false;
        }
        out.push_back(static_cast<float>(hz));
        return true;
    }
    if (!value.is_string()) {
        c.reader.Error(path, "expected a note name (\"C4\"), a chord (\"C4 E4 G4\"), Hz, or \"-\"");
        return false;
    }
    std::istringstream words(value.get<std::string>());
    std::string word;
    while (words >> word) {
        if (word == "-") {
            continue;
        }
        const float hz = SoundRecipe::NoteFrequency(word);
        if (hz <= 0.0f) {
            c.reader.Error(path, "\"" + word + "\" is not a note name (like C4, F#3 or Bb2)");
            return false;
        }
        out.push_back(hz);
    }
    return true;
}

struct BeatNote {
    double beat;
    double beats;
    std::vector<float> frequencies;
    float velocity;
};

void ReadNoteList(Context& c, const json& list, const Path& path, std::vector<BeatNote>& out) {
    if (!list.is_array()) {
        c.reader.Error(path, "expected a list of [beat, pitch, beats] or [beat, pitch, beats, velocity]");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& n = list[i];
        const Path at = JsonFieldReader::Index(path, i);
        if (!n.is_array() || n.size() < 3 || n.size() > 4 || !n[0].is_number() || !n[2].is_number() ||
            (n.size() == 4 && !n[3].is_number())) {
            c.reader.Error(at, "expected [beat, pitch, beats] or [beat, pitch, beats, velocity]");
            continue;
        }
        BeatNote note{n[0].get<double>(), n[2].get<double>(), {}, n.size() == 4 ? n[3].get<float>() : 1.0f};
        if (!(note.beat >= 0.0 && note.beat <= 10000.0)) {
            c.reader.Error(JsonFieldReader::Index(at, 0), "expected a beat from 0 to 10000");
            continue;
        }
        if (!(note.beats > 0.0 && note.beats <= 1000.0)) {
            c.reader.Error(JsonFieldReader::Index(at, 2), "expected a length above 0 and up to 1000 beats");
            continue;
        }
        if (!(note.velocity >= 0.0f && note.velocity <= 2.0f)) {
            c.reader.Error(JsonFieldReader::Index(at, 3), "expected a velocity from 0 to 2");
            continue;
        }
        if (ReadPitch(c, n[1], JsonFieldReader::Index(at, 1), note.frequencies)) {
            out.push_back(std::move(note));
        }
    }
}

// "x" a hit, "o" a soft hit, "." a rest; spaces and "|" only group the steps for the eye.
void ReadSteps(Context& c, const json& layer, const Path& path, std::vector<BeatNote>& out,
               double& patternBeats) {
    const std::string steps = c.reader.String(layer, path, "steps");
    const double stepBeats = c.reader.Number(layer, path, "stepBeats", 0.25f, 0.01f, 64.0f);
    const double stepLength =
        c.reader.Number(layer, path, "stepLength", static_cast<float>(stepBeats), 0.001f, 64.0f);
    std::vector<float> pitch;
    if (const auto it = layer.find("stepPitch"); it != layer.end()) {
        ReadPitch(c, *it, At(path, "stepPitch"), pitch);
    }
    int index = 0;
    for (const char ch : steps) {
        if (ch == ' ' || ch == '|') {
            continue;
        }
        if (ch == 'x' || ch == 'o') {
            out.push_back(BeatNote{index * stepBeats, stepLength, pitch, ch == 'x' ? 1.0f : 0.5f});
        } else if (ch != '.') {
            c.reader.Error(At(path, "steps"), std::string("unexpected step '") + ch + "' (use x, o and .)");
            return;
        }
        ++index;
    }
    patternBeats = index * stepBeats;
}

SoundRecipe::Layer ReadLayer(Context& c, const json& o, const Path& path) {
    SoundRecipe::Layer layer;
    auto& r = c.reader;
    r.CheckKeys(
        o, path,
        {"oscillators", "envelope", "filter", "gain", "drive", "notes", "steps", "stepBeats", "stepLength",
         "stepPitch", "start", "hold", "pitch", "repeat", "every", "offset", "comment"});
    const auto osc = o.find("oscillators");
    if (osc == o.end() || !osc->is_array() || osc->empty() || osc->size() > kMaxOscillators) {
        r.Error(At(path, "oscillators"), "expected a list of 1 to 8 oscillators");
    } else {
        for (std::size_t i = 0; i < osc->size(); ++i) {
            layer.oscillators.push_back(
                ReadOscillator(c, (*osc)[i], JsonFieldReader::Index(At(path, "oscillators"), i)));
        }
    }
    layer.envelope = ReadEnvelope(c, o, path);
    layer.filter = ReadFilter(c, o, path);
    layer.gain = r.Number(o, path, "gain", 1.0f, 0.0f, 4.0f);
    layer.drive = r.Number(o, path, "drive", 0.0f, 0.0f, 20.0f);

    std::vector<BeatNote> pattern;
    double patternBeats = 0.0;
    const bool hasNotes = o.contains("notes");
    const bool hasSteps = o.contains("steps");
    if (hasNotes && hasSteps) {
        r.Error(At(path, "steps"), "a layer has either notes or steps, not both");
    }
    if (hasNotes) {
        ReadNoteList(c, o["notes"], At(path, "notes"), pattern);
        for (const auto& n : pattern) {
            patternBeats = std::max(patternBeats, n.beat + n.beats);
        }
    } else if (hasSteps) {
        ReadSteps(c, o, path, pattern, patternBeats);
    }
    if (hasNotes || hasSteps) {
        const int repeat = r.Integer(o, path, "repeat", 1, 1, 1024);
        const double every = r.Number(o, path, "every", static_cast<float>(patternBeats), 0.01f, 10000.0f);
        const double offset = r.Number(o, path, "offset", 0.0f, 0.0f, 10000.0f);
        for (int k = 0; k < repeat; ++k) {
            for (const auto& n : pattern) {
                if (++c.notes > kMaxNotes) {
                    r.Error(path, "too many notes in this recipe (at most 20000 with repeats)");
                    return layer;
                }
                layer.notes.push_back(SoundRecipe::Note{(offset + k * every + n.beat) * c.secondsPerBeat,
                                                        n.beats * c.secondsPerBeat, n.frequencies,
                                                        n.velocity});
            }
        }
    } else {
        // A one-shot: one note at `start`, held for `hold` seconds (by default through its decay).
        SoundRecipe::Note note;
        note.start = r.Number(o, path, "start", 0.0f, 0.0f, SoundRecipe::kMaxLength);
        note.hold = r.Number(o, path, "hold", layer.envelope.attack + layer.envelope.decay, 0.0f,
                             SoundRecipe::kMaxLength);
        if (const auto it = o.find("pitch"); it != o.end()) {
            ReadPitch(c, *it, At(path, "pitch"), note.frequencies);
        }
        layer.notes.push_back(std::move(note));
    }
    for (const auto& n : layer.notes) {
        if (!n.frequencies.empty()) {
            continue;
        }
        for (std::size_t i = 0; i < layer.oscillators.size(); ++i) {
            const auto& osc = layer.oscillators[i];
            if (osc.wave != SoundRecipe::Wave::Noise && osc.frequency <= 0.0f) {
                r.Error(JsonFieldReader::Index(At(path, "oscillators"), i),
                        "this layer plays unpitched notes, so its oscillator needs a frequency");
                return layer;
            }
        }
        break;
    }
    return layer;
}

}  // namespace

float SoundRecipe::NoteFrequency(std::string_view name) {
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2) {
        return 0.0f;
    }
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') {
        return 0.0f;
    }
    int semitone = kSemitones[letter - 'A'];
    std::size_t at = 1;
    if (name[at] == '#') {
        ++semitone;
        ++at;
    } else if (name[at] == 'b') {
        --semitone;
        ++at;
    }
    const std::string_view octaveText = name.substr(at);
    if (octaveText.empty() || octaveText.size() > 2 ||
        !std::all_of(octaveText.begin(), octaveText.end(),
                     [](char ch) { return ch == '-' || std::isdigit(ch); })) {
        return 0.0f;
    }
    int octave = 0;
    try {
        octave = std::stoi(std::string(octaveText));
    } catch (const std::exception&) {
        return 0.0f;
    }
    if (octave < -1 || octave > 9) {
        return 0.0f;
    }
    const int midi = (octave + 1) * 12 + semitone;
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

SoundRecipe SoundRecipe::Parse(const json& root, std::string name, JsonFieldReader& reader) {
    SoundRecipe recipe;
    recipe.name = std::move(name);
    if (!reader.IsObject(root, "")) {
        return recipe;
    }
    reader.CheckKeys(root, "",
                     {"tempo", "length", "lengthBeats", "loop", "gain", "peak", "echo", "layers", "comment"});
    const float tempo = reader.Number(root, "", "tempo", 120.0f, 20.0f, 400.0f);
    Context c{reader, 60.0 / tempo};
    recipe.loop = reader.Bool(root, "", "loop", false);
    recipe.gain = reader.Number(root, "", "gain", 1.0f, 0.0f, 8.0f);
    recipe.peak = reader.Number(root, "", "peak", 0.0f, 0.0f, 1.0f);
    if (root.contains("length") && root.contains("lengthBeats")) {
        reader.Error("lengthBeats", "give either length (seconds) or lengthBeats, not both");
    }
    recipe.length = reader.Number(root, "", "length", 0.0f, 0.0f, kMaxLength);
    if (root.contains("lengthBeats")) {
        const float beats = reader.Number(root, "", "lengthBeats", 0.0f, 0.0f, 10000.0f);
        recipe.length = static_cast<float>(beats * c.secondsPerBeat);
        if (recipe.length > kMaxLength) {
            reader.Error("lengthBeats", fmt::format("the sound would last {:.1f} s; at most {} s",
                                                    recipe.length, kMaxLength));
            recipe.length = 0.0f;
        }
    }
    if (const auto it = root.find("echo"); it != root.end() && reader.IsObject(*it, "echo")) {
        reader.CheckKeys(*it, "echo", {"delay", "feedback", "mix"});
        recipe.echo.delay = reader.Number(*it, "echo", "delay", 0.0f, 0.0f, 5.0f);
        recipe.echo.feedback = reader.Number(*it, "echo", "feedback", 0.3f, 0.0f, 0.95f);
        recipe.echo.mix = reader.Number(*it, "echo", "mix", 0.3f, 0.0f, 1.0f);
    }
    const auto layers = root.find("layers");
    if (layers == root.end() || !layers->is_array() || layers->empty() || layers->size() > kMaxLayers) {
        reader.Error("layers", "expected a list of 1 to 32 layers");
        return recipe;
    }
    double end = 0.0;
    for (std::size_t i = 0; i < layers->size(); ++i) {
        const Path path = JsonFieldReader::Index("layers", i);
        if (!reader.IsObject((*layers)[i], path)) {
            continue;
        }
        recipe.layers.push_back(ReadLayer(c, (*layers)[i], path));
        const auto& layer = recipe.layers.back();
        for (const auto& n : layer.notes) {
            end = std::max(end, n.start + n.hold + layer.envelope.release);
            if (recipe.length > 0.0f && n.start >= recipe.length) {
                reader.Error(path, fmt::format("a note starts at {:.3f} s, after the sound's end at {:.3f} s",
                                               n.start, recipe.length));
                break;
            }
        }
    }
    if (recipe.length <= 0.0f) {
        if (recipe.loop) {
            reader.Error("length", "a looping sound needs its length (length or lengthBeats)");
        }
        recipe.length = static_cast<float>(std::min<double>(end + recipe.echo.delay * 4.0, kMaxLength));
    }
    if (recipe.length <= 0.0f && reader.Ok()) {
        reader.Error("length", "the sound has no length");
    }
    // Seconds of oscillator output the synthesis would compute: a recipe far beyond what
    // any sound needs would stall the game while it loads.
    double work = 0.0;
    for (const auto& layer : recipe.layers) {
        for (const auto& n : layer.notes) {
            const double seconds = std::min<double>(n.hold + layer.envelope.release, recipe.length);
            work += seconds * static_cast<double>(std::max<std::size_t>(n.frequencies.size(), 1)) *
                    static_cast<double>(layer.oscillators.size());
        }
    }
    if (work > kMaxWork) {
        reader.Error("layers",
                     fmt::format("the notes add up to {:.0f} s of oscillator output; at most {:.0f} s", work,
                                 kMaxWork));
    }
    return recipe;
}

}  // namespace platform
