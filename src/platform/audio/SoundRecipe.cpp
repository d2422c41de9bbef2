/*
 * Turns a note name into its equal-tempered frequency: a letter in either case, an optional # or
 * b, then an octave from -1 to 9.
 */
#include "platform/audio/SoundRecipe.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <string>

namespace platform {

float SoundRecipe::NoteFrequency(std::string_view name) {
    // Semitones above C, because octave numbers change at C and not at A.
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
    // A lone "-" passes the character test above but makes stoi throw.
    try {
        octave = std::stoi(std::string(octaveText));
    } catch (const std::exception&) {
        return 0.0f;
    }
    if (octave < -1 || octave > 9) {
        return 0.0f;
    }
    // A4 gives (4 + 1) x 12 + 9 = 69 and so 440 Hz; Cb4 gives 59, the same as B3.
    const int midi = (octave + 1) * 12 + semitone;
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

}  // namespace platform
