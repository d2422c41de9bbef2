#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/audio/SoundRecipe.h"
#include "platform/content/Asset.h"
#include "platform/content/EnumNames.h"

namespace platform {

// A sound recipe as authored ({"type": "SoundRecipe", "tempo": 120, "layers": [...]}, under
// content/sounds/clips): the fields as written, checked against the ranges a sound needs and
// turned into the SoundRecipe the synthesiser plays, with notes, steps and repeats laid out
// in seconds.
class SoundRecipeAsset final : public Asset {
public:
    // A pitch: "C4", a chord "C4 E4 G4", a number of Hz, or "-" for an unpitched hit.
    struct Pitch {
        std::vector<float> frequencies;
        void ReadContent(FieldReader& reader, const nlohmann::json& value, const std::string& pointer);
    };
    // [beat, pitch, beats] or [beat, pitch, beats, velocity].
    struct NoteEntry {
        double beat = 0.0;
        Pitch pitch;
        double beats = 0.0;
        float velocity = 1.0f;
        void ReadContent(FieldReader& reader, const nlohmann::json& value, const std::string& pointer);
    };
    // A filter as authored: present means a lowpass unless it says otherwise.
    struct Filter : SoundRecipe::Filter {
        Filter() { type = SoundRecipe::FilterType::Lowpass; }
    };
    struct Layer {
        std::vector<SoundRecipe::Oscillator> oscillators;
        SoundRecipe::Envelope envelope;
        std::optional<Filter> filter;
        float gain = 1.0f;
        float drive = 0.0f;
        std::optional<std::vector<NoteEntry>> notes;
        std::optional<std::string> steps;
        float stepBeats = 0.25f;
        std::optional<float> stepLength;  // by default a step's own length
        Pitch stepPitch;
        float start = 0.0f;
        std::optional<float> hold;  // by default through the envelope's decay
        std::optional<Pitch> pitch;
        std::optional<int> repeat;
        std::optional<float> every;  // by default the pattern's length
        float offset = 0.0f;
        std::string comment;

        template <class V>
        void VisitFields(V& v) {
            v("oscillators", oscillators);
            v("envelope", envelope);
            v("filter", filter);
            v("gain", gain);
            v("drive", drive);
            v("notes", notes);
            v("steps", steps);
            v("stepBeats", stepBeats);
            v("stepLength", stepLength);
            v("stepPitch", stepPitch);
            v("start", start);
            v("hold", hold);
            v("pitch", pitch);
            v("repeat", repeat);
            v("every", every);
            v("offset", offset);
            v("comment", comment);
        }
    };

    template <class V>
    void VisitFields(V& v) {
        v("tempo", tempo_);
        v("length", length_);
        v("lengthBeats", lengthBeats_);
        v("loop", recipe_.loop);
        v("gain", recipe_.gain);
        v("peak", recipe_.peak);
        v("echo", recipe_.echo);
        v("layers", layers_);
        v("comment", comment_);
    }
    void AfterRead(FieldReader& reader) override;

    // The recipe to synthesise; usable once the asset read without problems. Its name is the
    // clip's name (the path under the clips folder), which seeds its noise.
    const SoundRecipe& Recipe() const { return recipe_; }
    void SetClipName(std::string name) { recipe_.name = std::move(name); }

private:
    float tempo_ = 120.0f;
    std::optional<float> length_;
    std::optional<float> lengthBeats_;
    std::vector<Layer> layers_;
    std::string comment_;
    SoundRecipe recipe_;
};

}  // namespace platform

template <>
struct platform::EnumNames<platform::SoundRecipe::Wave> {
    static constexpr std::array<std::string_view, 5> names{"sine", "triangle", "square", "saw", "noise"};
};
template <>
struct platform::EnumNames<platform::SoundRecipe::FilterType> {
    static constexpr std::array<std::string_view, 4> names{"none", "lowpass", "highpass", "bandpass"};
};
