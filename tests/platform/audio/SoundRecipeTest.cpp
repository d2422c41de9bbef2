/*
 * Writes JSON recipes into a temporary folder and checks what the sound library makes of them: a
 * clip that it keeps, or no clip and an error in the log. The fixture points a library at a folder
 * of its own and captures the log. A test writes a file, asks for it by its name without the
 * extension, then looks at the clip and the captured errors. The file has to be written before it
 * is asked for, since a name that was not found is remembered. Note names are tested on their own,
 * without a folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SoundRecipe.h"
#include "support/LogCapture.h"

namespace {

// A folder of recipes written by the test.
class RecipeFolder : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so dir_ already holds its path although it is
    // declared last.
    RecipeFolder() {
        std::filesystem::create_directories(dir_);
        library.SetFolder(dir_);
    }
    ~RecipeFolder() override { std::filesystem::remove_all(dir_); }
    // The name may hold a subfolder, which has to be created first because a file stream creates
    // no folders: "sub/Deep" becomes sub/Deep.json. The stream is a temporary, so the file is
    // closed when the statement ends and can be read right away.
    void Write(const std::string& name, const std::string& json) {
        std::filesystem::create_directories((dir_ / name).parent_path());
        std::ofstream(dir_ / (name + ".json")) << json;
    }

    // Declared before the library, so the capture is built before it and destroyed after it.
    testsupport::LogCapture log;
    platform::SoundLibrary library{44100};

private:
    // Carries the running test's name, so tests with different names do not share a folder when
    // they run side by side.
    std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() /
        ("railguard_recipes_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
};

// The oscillator has no frequency of its own, so the layer's pitch supplies it. Attack and decay
// take 0.06 s together and fit within the hold of 0.1 s.
constexpr const char* kBeep = R"({"layers": [{"oscillators": [{"wave": "sine"}], "pitch": "A4", "hold": 0.1,
    "envelope": {"attack": 0.01, "decay": 0.05, "sustain": 0.5, "release": 0.1}}]})";

// An octave down halves the frequency (A4 is 440, A3 is 220), sharps and flats of the same key
// agree, and the letter may be lower case. A name that cannot be read gives 0 Hz, such as one
// without an octave or with trailing text.
TEST(SoundRecipe, NoteNames) {
    struct Case {
        const char* name;
        float hz;
    };
    const Case cases[] = {{"A4", 440.0f},     {"A3", 220.0f},    {"C4", 261.6256f}, {"C#4", 277.1826f},
                          {"Db4", 277.1826f}, {"B-1", 15.4339f}, {"G9", 12543.85f}, {"e2", 82.4069f},
                          {"H4", 0.0f},       {"A", 0.0f},       {"A10", 0.0f},     {"A4x", 0.0f},
                          {"#4", 0.0f},       {"", 0.0f}};
    for (const auto& c : cases) {
        // The tolerance scales with the frequency, about 0.044 Hz at 440 Hz, because float
        // rounding does too. Where 0 is expected only 1e-6 remains, so a refused name cannot pass
        // with a real pitch.
        EXPECT_NEAR(platform::SoundRecipe::NoteFrequency(c.name), c.hz, c.hz * 1e-4f + 1e-6f) << c.name;
    }
}

TEST_F(RecipeFolder, AGoodRecipeIsMadeOnceAndKept) {
    Write("Beep", kBeep);
    const auto clip = library.Get("Beep");
    ASSERT_TRUE(clip);
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(clip->Name(), "Beep");
    EXPECT_NEAR(clip->Length(), 0.2f, 1e-3f);  // held 0.1 s, released over 0.1 s
    // Compares pointers, so a second clip with equal samples would fail.
    EXPECT_EQ(library.Get("Beep"), clip);
    // Written after the library has already served a clip, so this also needs it to find files
    // added later. Names come back with the subfolder and without the extension.
    Write("sub/Deep", kBeep);
    EXPECT_TRUE(library.Get("sub/Deep"));
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"Beep", "sub/Deep"}));
}

TEST_F(RecipeFolder, UnknownAndUnsafeNamesAreLoggedOnceAndGiveSilence) {
    EXPECT_FALSE(library.Get("Nope"));
    EXPECT_FALSE(library.Get("Nope"));
    // Two requests, one error: asking for a missing sound again stays quiet.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.HasError("Unknown sound 'Nope'"));
    for (const char* bad : {"../Beep", "/etc/passwd", "a/../../b", "a\\b", ""}) {
        EXPECT_FALSE(library.Get(bad)) << bad;
    }
    EXPECT_TRUE(log.HasError("not a sound name"));
}

TEST_F(RecipeFolder, BadRecipesNameTheFileAndTheJsonPathAndStaySilent) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // The paths count from 0, so /layers/0/notes/0/1 is the pitch of the first note. Some limits
    // only show in a product or a conversion: 20 steps repeated 1024 times make 20480 notes, and a
    // beat without a given tempo lasts 0.5 s, so a note on beat 5 starts at 2.500 s, past a length
    // of 4 beats or 2 s. The last case repeats a chord of eight notes 1000 times with eight
    // oscillators, 64000 long oscillator runs in total.
    const Case cases[] = {
        {"{\"layers\": [", "malformed JSON"},
        {R"({"layers": []})", "/layers: expected a list of 1 to 32 layers"},
        {R"({"layers": [{"oscillators": []}]})", "/layers/0/oscillators: expected a list of 1 to 8"},
        {R"({"layers": [{"oscillators": [{"wave": "sawtooth"}]}]})",
         "/layers/0/oscillators/0/wave: 'sawtooth' is not one of sine = 0"},
        {R"({"layers": [{"oscillators": [{"frequency": -5}]}]})",
         "/layers/0/oscillators/0/frequency: expected a number from 0 to 20000"},
        {R"({"layers": [{"oscillators": [{"frequency": 100, "gain": "loud"}]}]})",
         "/layers/0/oscillators/0/gain: expected a number"},
        {R"({"layers": [{"oscillators": [{"frequency": 100}], "envelope": {"attack": -1}}]})",
         "/layers/0/envelope/attack: expected a number from 0 to 30"},
        {R"({"layers": [{"oscillators": [{"frequency": 100}], "filter": {"type": "notch"}}]})",
         "/layers/0/filter/type: 'notch' is not one of"},
        {R"({"layers": [{"oscillators": [{"frequency": 100}], "filter": {"cutoff": 5}}]})",
         "/layers/0/filter/cutoff: expected a number from 10 to 20000"},
        {R"({"layers": [{"oscillators": [{"frequency": 100}], "gian": 1}]})",
         "/layers/0/gian: unknown field"},
        {R"({"layers": [{"oscillators": [{"wave": "sine"}]}]})",
         "/layers/0/oscillators/0: this layer plays unpitched notes"},
        {R"({"layers": [{"oscillators": [{}], "notes": [[0, "Q4", 1]]}]})",
         "/layers/0/notes/0/1: \"Q4\" is not a note name"},
        {R"({"layers": [{"oscillators": [{}], "notes": [[0, "C4"]]}]})",
         "/layers/0/notes/0: expected [beat, pitch, beats]"},
        {R"({"layers": [{"oscillators": [{}], "notes": [[0, "C4", 0]]}]})",
         "/layers/0/notes/0/2: expected a length above 0"},
        {R"({"layers": [{"oscillators": [{}], "notes": [[-1, "C4", 1]]}]})",
         "/layers/0/notes/0/0: expected a beat"},
        {R"({"layers": [{"oscillators": [{"frequency": 60}], "steps": "x.y."}]})",
         "/layers/0/steps: unexpected step 'y'"},
        {R"({"layers": [{"oscillators": [{}], "notes": [[0, "C4", 1]], "steps": "x"}]})",
         "/layers/0/steps: a layer has either"},
        {R"({"layers": [{"oscillators": [{}], "notes": [[0, "C4", 1]], "repeat": 0}]})",
         "/layers/0/repeat: expected a whole number"},
        {R"({"layers": [{"oscillators": [{"frequency": 100}], "steps": "xxxxxxxxxxxxxxxxxxxx", "repeat": 1024}]})",
         "too many notes"},
        {R"({"loop": true, "layers": [{"oscillators": [{}], "notes": [[0, "C4", 1]]}]})",
         "/length: a looping sound needs"},
        {R"({"length": 1e9, "layers": [{"oscillators": [{}], "notes": [[0, "C4", 1]]}]})",
         "/length: expected a number from 0 to 120"},
        {R"({"lengthBeats": 4, "length": 2, "layers": [{"oscillators": [{}], "notes": [[0, "C4", 1]]}]})",
         "/lengthBeats: give either"},
        {R"({"lengthBeats": 4, "layers": [{"oscillators": [{}], "notes": [[5, "C4", 1]]}]})",
         "/layers/0: a note starts at 2.500 s, after"},
        {R"({"tempo": 0, "layers": [{"oscillators": [{}], "notes": [[0, "C4", 1]]}]})",
         "/tempo: expected a number from 20 to 400"},
        {R"({"echo": {"feedback": 1.5}, "layers": [{"oscillators": [{}], "notes": [[0, "C4", 1]]}]})",
         "/echo/feedback: expected a number from 0 to 0.95"},
        {R"({"layers": [{"oscillators": [{}], "notes": [[0, "C4", 1]]}], "loop": "yes"})",
         "/loop: expected true or false"},
        {R"([1])", "/: expected an object"},
        {R"({"length": 120, "layers": [{"oscillators": [{}, {}, {}, {}, {}, {}, {}, {}],
            "notes": [[0, "C1 C2 C3 C4 C5 C6 C7 C8", 1000]], "repeat": 1000, "every": 0.1}]})",
         "/layers: the notes add up to"},
    };
    int index = 0;
    for (const auto& c : cases) {
        // A new name for each case (Bad0, Bad1 and so on), so no result kept for an earlier case
        // can answer for this one.
        const std::string name = "Bad" + std::to_string(index++);
        Write(name, c.json);
        log.errors.clear();
        EXPECT_FALSE(library.Get(name)) << c.json;
        // Stops the test here, because front() on an empty list is undefined.
        ASSERT_FALSE(log.errors.empty()) << c.json;
        EXPECT_NE(log.errors.front().find(name + ".json"), std::string::npos) << log.errors.front();
        EXPECT_TRUE(log.HasError(c.expected)) << c.json << "\n gave: " << log.errors.front();
    }
}

// Values of the wrong kind are all reported at once; so are values out of range, once every
// value has the right kind.
TEST_F(RecipeFolder, EveryProblemOfAFileIsReportedAtOnce) {
    // Three values have the wrong kind. The oscillator also has no pitch, yet the count stays at
    // 3, because that check waits until the kinds are right.
    Write("Kinds", R"({"gain": "loud", "layers": [{"oscillators": [{"wave": "x"}], "drive": [50]}]})");
    EXPECT_FALSE(library.Get("Kinds"));
    EXPECT_TRUE(log.HasError("Kinds.json: /gain: expected a number"));
    EXPECT_TRUE(log.HasError("Kinds.json: /layers/0/oscillators/0/wave"));
    EXPECT_TRUE(log.HasError("Kinds.json: /layers/0/drive: expected a number"));
    EXPECT_TRUE(log.HasError("has 3 error(s)"));

    // The kinds are right here, so the missing pitch is reported along with the three values out
    // of range, which makes 4.
    Write("Ranges", R"({"gain": -1, "layers": [{"oscillators": [{"ratio": 99}], "drive": 50}]})");
    EXPECT_FALSE(library.Get("Ranges"));
    EXPECT_TRUE(log.HasError("Ranges.json: /gain: expected a number from 0 to 8"));
    EXPECT_TRUE(log.HasError("Ranges.json: /layers/0/oscillators/0/ratio"));
    EXPECT_TRUE(log.HasError("Ranges.json: /layers/0/drive"));
    EXPECT_TRUE(log.HasError("Ranges.json: /layers/0/oscillators/0: this layer plays unpitched notes"));
    EXPECT_TRUE(log.HasError("has 4 error(s)"));
}

}  // namespace
