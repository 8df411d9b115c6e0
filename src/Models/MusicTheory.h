#pragma once

#include "Models/Chord.h"
#include "Models/ChordQuality.h"
#include "Models/Key.h"
#include "Models/ResolutionData.h"
#include "Models/ScaleMode.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The shared tables and pure functions of music theory. Everything here is constant or pure and
// may be used from any thread.
namespace Sorvane::MusicTheory {

// Note names; position = semitones above C.
inline constexpr std::array<std::string_view, 12> NoteNames{
    "C", "Dflat", "D", "Eflat", "E", "F", "Gflat", "G", "Aflat", "A", "Bflat", "B"};

// Degree labels; position = circle-of-fifths index, the number of fifths above the tonic.
inline constexpr std::array<std::string_view, 12> DegreesByFifths{
    "1", "5", "2", "6", "3", "7", "#4", "\u266D2", "\u266D6", "\u266D3", "\u266D7", "4"};

// Degree labels; position = semitones above the tonic.
inline constexpr std::array<std::string_view, 12> ChromaticDegrees{
    "1", "\u266D2", "2", "\u266D3", "3", "4", "#4", "5", "\u266D6", "6", "\u266D7", "7"};

// Keys; position = semitones above C, so entry p is named NoteNames[p].
inline constexpr std::array<Key, 12> ChromaticKeys{Key::C, Key::Dflat, Key::D, Key::Eflat, Key::E,
    Key::F, Key::Gflat, Key::G, Key::Aflat, Key::A, Key::Bflat, Key::B};

// Where every degree but the tonic resolves, in circle-of-fifths order from "5".
// clang-format off
inline constexpr std::array<std::pair<std::string_view, ResolutionData>, 11> Resolutions{{
    {"5",       {"1", true}},
    {"2",       {"1", false}},
    {"6",       {"5", false}},
    {"3",       {"1", false}},
    {"7",       {"1", true}},
    {"#4",      {"5", false}},
    {"\u266D2", {"1", false}},
    {"\u266D6", {"5", false}},
    {"\u266D3", {"2", false}},
    {"\u266D7", {"1", true}},
    {"4",       {"3", false}},
}};
// clang-format on

// The resolution of a degree label; none for "1" or a text that is no label.
std::optional<ResolutionData> FindResolution(std::string_view degree);

// Position of a text in a table by exact equality, -1 when absent.
template <std::size_t N>
constexpr std::int32_t IndexOf(const std::array<std::string_view, N>& table, std::string_view text)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (table[i] == text)
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

// The note n - 1 steps above the tonic, stepping by semitones or by fifths; n = 1 is the tonic.
std::string_view NoteAtDegree(Key tonic, std::int32_t n, bool byFifths);

// The note a degree label lies on; a text that is no label gives the note a semitone below the
// tonic.
std::string_view GetNoteAtDegree(Key tonic, std::string_view degree);

// The number of fifths from the tonic to the note, 0 to 11; -1 for a text that is no note name.
std::int32_t GetCircleOfFifthsIndexFromNote(Key tonic, std::string_view noteName);

// The MIDI key of a note in the octave counted from the tonic: the tonic of octave o is
// 12 * (o + 1) + its semitones above C. Not clamped to the MIDI range.
std::int32_t ToMidiNote(Key tonic, std::string_view noteName, std::int32_t octave);

// One cell of the scale-mode table: a degree of the mode and the diatonic triad it carries. The
// numeral's form names the quality: upper case major, lower case minor, lower case with the
// degree sign diminished.
struct ScaleModeCell
{
    std::string_view Degree;
    std::string_view Numeral;
    ChordQuality Quality;
};

// The seven degrees of each mode with their triads; row = ScaleMode value, cells in the mode's
// order. The Locrian fifth is "#4", as the tritone is everywhere.
// clang-format off
inline constexpr std::array<std::array<ScaleModeCell, 7>, 7> ScaleModeTable{{
    {{{"1", "I", ChordQuality::Major}, {"2", "ii", ChordQuality::Minor},
      {"3", "iii", ChordQuality::Minor}, {"4", "IV", ChordQuality::Major},
      {"5", "V", ChordQuality::Major}, {"6", "vi", ChordQuality::Minor},
      {"7", "vii\u00B0", ChordQuality::Diminished}}},
    {{{"1", "i", ChordQuality::Minor}, {"2", "ii", ChordQuality::Minor},
      {"\u266D3", "III", ChordQuality::Major}, {"4", "IV", ChordQuality::Major},
      {"5", "v", ChordQuality::Minor}, {"6", "vi\u00B0", ChordQuality::Diminished},
      {"\u266D7", "VII", ChordQuality::Major}}},
    {{{"1", "i", ChordQuality::Minor}, {"\u266D2", "II", ChordQuality::Major},
      {"\u266D3", "III", ChordQuality::Major}, {"4", "iv", ChordQuality::Minor},
      {"5", "v\u00B0", ChordQuality::Diminished}, {"\u266D6", "VI", ChordQuality::Major},
      {"\u266D7", "vii", ChordQuality::Minor}}},
    {{{"1", "I", ChordQuality::Major}, {"2", "II", ChordQuality::Major},
      {"3", "iii", ChordQuality::Minor}, {"#4", "iv\u00B0", ChordQuality::Diminished},
      {"5", "V", ChordQuality::Major}, {"6", "vi", ChordQuality::Minor},
      {"7", "vii", ChordQuality::Minor}}},
    {{{"1", "I", ChordQuality::Major}, {"2", "ii", ChordQuality::Minor},
      {"3", "iii\u00B0", ChordQuality::Diminished}, {"4", "IV", ChordQuality::Major},
      {"5", "v", ChordQuality::Minor}, {"6", "vi", ChordQuality::Minor},
      {"\u266D7", "VII", ChordQuality::Major}}},
    {{{"1", "i", ChordQuality::Minor}, {"2", "ii\u00B0", ChordQuality::Diminished},
      {"\u266D3", "III", ChordQuality::Major}, {"4", "iv", ChordQuality::Minor},
      {"5", "v", ChordQuality::Minor}, {"\u266D6", "VI", ChordQuality::Major},
      {"\u266D7", "VII", ChordQuality::Major}}},
    {{{"1", "i\u00B0", ChordQuality::Diminished}, {"\u266D2", "II", ChordQuality::Major},
      {"\u266D3", "iii", ChordQuality::Minor}, {"4", "iv", ChordQuality::Minor},
      {"#4", "V", ChordQuality::Major}, {"\u266D6", "VI", ChordQuality::Major},
      {"\u266D7", "vii", ChordQuality::Minor}}},
}};
// clang-format on

namespace Detail {
inline constexpr std::array<std::int32_t, 3> kMajorIntervals{0, 4, 7};
inline constexpr std::array<std::int32_t, 3> kMinorIntervals{0, 3, 7};
inline constexpr std::array<std::int32_t, 3> kDiminishedIntervals{0, 3, 6};
inline constexpr std::array<std::int32_t, 3> kAugmentedIntervals{0, 4, 8};
inline constexpr std::array<std::int32_t, 4> kDominant7Intervals{0, 4, 7, 10};
inline constexpr std::array<std::int32_t, 4> kMajor7Intervals{0, 4, 7, 11};
inline constexpr std::array<std::int32_t, 4> kMinor7Intervals{0, 3, 7, 10};
} // namespace Detail

// Semitones above the root, in the order a chord lists its keys; position = ChordQuality value.
inline constexpr std::array<std::span<const std::int32_t>, 7> ChordIntervals{
    Detail::kMajorIntervals, Detail::kMinorIntervals, Detail::kDiminishedIntervals,
    Detail::kAugmentedIntervals, Detail::kDominant7Intervals, Detail::kMajor7Intervals,
    Detail::kMinor7Intervals};

// A fresh copy of the mode's seven degree labels, in the mode's order; the caller owns it.
// Throws UnmatchedValue for a value that is no ScaleMode member.
std::vector<std::string> DegsForScaleMode(ScaleMode scaleMode);

// The roman numeral and quality of the triad on a degree of the mode; none when the label is not
// one of the mode's degrees. Throws ArgumentOutOfRange ("scaleMode") for a value that is no
// ScaleMode member, whatever the label.
std::optional<std::pair<std::string_view, ChordQuality>> TriadQuality(
    std::string_view degree, ScaleMode scaleMode);

// The keys of a chord on a root, root first and then in interval order, each folded into the
// octave counted from the tonic, so the list is not always ascending. Throws ArgumentError
// "Invalid root key." ("root") for a root that is no Key member, checked before the quality,
// and ArgumentOutOfRange ("quality") for a quality that is no ChordQuality member.
Chord BuildChord(Key root, Key tonic, ChordQuality quality, std::int32_t octave = 4);

// The keys of the diatonic triad on a degree of the mode, folded into the tonic's octave; none
// when the degree is not one of the mode's. Fails as TriadQuality does for a bad mode.
std::optional<Chord> GetDiatonicChord(
    Key tonic, std::string_view degree, ScaleMode scaleMode, std::int32_t octave);

// Leap sizes of the melody walk, in scale steps: a third, a fifth, a sixth.
inline constexpr std::array<std::int32_t, 3> LeapSizes{2, 4, 5};

// A random melody of noteCount degree labels, each one of the allowed labels: a walk over the
// mode's degrees that mostly steps, sometimes leaps or repeats. A count of 0 or less gives an
// empty melody without drawing. Every draw goes through SharedRandom. Throws ArgumentOutOfRange
// ("index") when a note must be drawn from an empty list of allowed labels.
std::vector<std::string> GenMelody(
    const std::vector<std::string>& allowed, std::int32_t noteCount, ScaleMode scaleMode);

// The note after the previous one: a repeat, step, leap or any allowed label by one draw below
// 100; a candidate that is not allowed is replaced by a fresh draw among the allowed labels.
std::string NextNote(
    std::string_view previous, ScaleMode scaleMode, const std::vector<std::string>& allowed);

// The mode's degree one place above or below, wrapping round the seven; a label that is no
// degree of the mode counts as position -1.
std::string Step(std::string_view degree, ScaleMode scaleMode);

// The mode's degree 2, 4 or 5 places above or below, wrapping as Step does. The size is drawn
// before the direction.
std::string Leap(std::string_view degree, ScaleMode scaleMode);

} // namespace Sorvane::MusicTheory
