#pragma once

#include "Models/ChordQuality.h"
#include "Models/Key.h"
#include "Models/ScaleMode.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the tests expect to hear, worked out here from the rules of music and not from the
// program's own tables, so that a wrong table in the program shows as a wrong pitch.
namespace Sorvane::Testing::Music {

// The circle's segments clockwise from the top: the degree a number of fifths above the tonic.
inline constexpr std::array<std::string_view, 12> kDegreesByFifths{
    "1", "5", "2", "6", "3", "7", "#4", "\u266D2", "\u266D6", "\u266D3", "\u266D7", "4"};

// Semitones above the tonic of a degree label; none for a text that is no label.
std::optional<int> Semitones(std::string_view degree);
// The segment of a degree: its number of fifths above the tonic.
int SegmentOf(std::string_view degree);
// The pitch class of a key, C = 0.
int PitchClass(Key tonic);

// The MIDI key of a degree in an octave counted from the tonic: the tonic of octave 4 on C is 60,
// on B it is 71, and every degree lies at or above the tonic of its octave.
int KeyOf(Key tonic, std::string_view degree, int octave);

// Where a degree resolves after a right answer: the target and whether it lies an octave up.
struct Resolution
{
    std::string target;
    bool octaveUp = false;
};
std::optional<Resolution> ResolutionOf(std::string_view degree);

// The semitones above the tonic of the seven degrees of a scale mode, from its first degree.
std::array<int, 7> ScaleOf(ScaleMode mode);
// The keys of the triad on a degree of the scale mode, folded into the octave that starts at the
// tonic of the given octave; none for a degree outside the mode.
std::optional<std::vector<int>> DiatonicTriad(
    Key tonic, std::string_view degree, ScaleMode mode, int octave);
// The keys of a chord of the quality on the tonic of octave 4.
std::vector<int> ChordOnTonic(Key tonic, ChordQuality quality);

// The key number of a frequency in equal temperament (69 = A 440), not rounded.
double KeyNumber(double frequency);

} // namespace Sorvane::Testing::Music
