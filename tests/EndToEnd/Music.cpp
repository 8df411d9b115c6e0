/*
 * Works out expected pitches from degree labels using fixed tables: semitones above the tonic,
 * circle-of-fifths segments, MIDI keys in an octave, resolution targets, mode scales, diatonic
 * triads, chords on the tonic, and key numbers of frequencies. Unknown labels make SegmentOf and
 * KeyOf throw, while Semitones, ResolutionOf and DiatonicTriad return none.
 */
#include "Music.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Sorvane::Testing::Music {
namespace {

struct Degree
{
    std::string_view label;
    int semitones;
};

// The labels are spelled exactly as in kDegreesByFifths, so a label found by one lookup is found
// by the other.
constexpr std::array<Degree, 12> kChromatic{{{"1", 0}, {"\u266D2", 1}, {"2", 2}, {"\u266D3", 3},
    {"3", 4}, {"4", 5}, {"#4", 6}, {"5", 7}, {"\u266D6", 8}, {"6", 9}, {"\u266D7", 10}, {"7", 11}}};

int Modulo12(int value)
{
    // Stays non-negative for negative input: -5 gives ((-5 % 12) + 12) % 12 = 7.
    return ((value % 12) + 12) % 12;
}

} // namespace

std::optional<int> Semitones(std::string_view degree)
{
    for (const Degree& entry : kChromatic) {
        if (entry.label == degree)
            return entry.semitones;
    }
    return std::nullopt;
}

int SegmentOf(std::string_view degree)
{
    const auto found = std::find(kDegreesByFifths.begin(), kDegreesByFifths.end(), degree);
    if (found == kDegreesByFifths.end())
        throw std::invalid_argument("no degree label: " + std::string(degree));
    return static_cast<int>(found - kDegreesByFifths.begin());
}

int PitchClass(Key tonic)
{
    // The keys are numbered by fifths from C.
    return Modulo12(7 * static_cast<int>(tonic));
}

int KeyOf(Key tonic, std::string_view degree, int octave)
{
    const auto semitones = Semitones(degree);
    if (!semitones)
        throw std::invalid_argument("no degree label: " + std::string(degree));
    // C tonic, degree "5", octave 4: 12 × 5 + 0 + 7 = 67.
    return 12 * (octave + 1) + PitchClass(tonic) + *semitones;
}

std::optional<Resolution> ResolutionOf(std::string_view degree)
{
    // The tendency tones lean to their nearest stable neighbour; the leading tones and the
    // dominant rise to the tonic above.
    static const std::array<std::pair<std::string_view, Resolution>, 11> kResolutions{{
        {"5", {"1", true}},
        {"2", {"1", false}},
        {"6", {"5", false}},
        {"3", {"1", false}},
        {"7", {"1", true}},
        {"#4", {"5", false}},
        {"\u266D2", {"1", false}},
        {"\u266D6", {"5", false}},
        {"\u266D3", {"2", false}},
        {"\u266D7", {"1", true}},
        {"4", {"3", false}},
    }};
    // "1" has no entry, so the tonic gets none.
    for (const auto& [label, resolution] : kResolutions) {
        if (label == degree)
            return resolution;
    }
    return std::nullopt;
}

std::array<int, 7> ScaleOf(ScaleMode mode)
{
    // Each mode is the major scale started on another of its degrees.
    constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
    const int start = static_cast<int>(mode);
    std::array<int, 7> scale{};
    for (int i = 0; i < 7; ++i)
        scale[i] = Modulo12(kMajor[(start + i) % 7] - kMajor[start]);
    return scale;
}

std::optional<std::vector<int>> DiatonicTriad(
    Key tonic, std::string_view degree, ScaleMode mode, int octave)
{
    const auto semitones = Semitones(degree);
    if (!semitones)
        return std::nullopt;
    const auto scale = ScaleOf(mode);
    const auto step = std::find(scale.begin(), scale.end(), *semitones);
    if (step == scale.end())
        return std::nullopt;
    const int first = static_cast<int>(step - scale.begin());
    const int tonicKey = 12 * (octave + 1) + PitchClass(tonic);
    std::vector<int> keys;
    for (int third = 0; third < 3; ++third)
        keys.push_back(tonicKey + scale[(first + 2 * third) % 7]);
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::vector<int> ChordOnTonic(Key tonic, ChordQuality quality)
{
    std::vector<int> intervals;
    switch (quality) {
    case ChordQuality::Major:
        intervals = {0, 4, 7};
        break;
    case ChordQuality::Minor:
        intervals = {0, 3, 7};
        break;
    case ChordQuality::Diminished:
        intervals = {0, 3, 6};
        break;
    case ChordQuality::Augmented:
        intervals = {0, 4, 8};
        break;
    case ChordQuality::Dominant7:
        intervals = {0, 4, 7, 10};
        break;
    case ChordQuality::Major7:
        intervals = {0, 4, 7, 11};
        break;
    case ChordQuality::Minor7:
        intervals = {0, 3, 7, 10};
        break;
    }
    std::vector<int> keys;
    for (const int interval : intervals)
        keys.push_back(60 + PitchClass(tonic) + interval);
    return keys;
}

double KeyNumber(double frequency)
{
    // 880 Hz lies one octave above 440, so it gives 81.
    return 69.0 + 12.0 * std::log2(frequency / 440.0);
}

} // namespace Sorvane::Testing::Music
