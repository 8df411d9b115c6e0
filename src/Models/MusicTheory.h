#pragma once

#include "Models/Key.h"
#include "Models/ResolutionData.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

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

} // namespace Sorvane::MusicTheory
