/*
 * Checks MusicTheory's pitch tables and the functions that map between tonics, note names, degree
 * labels, circle-of-fifths positions and MIDI note numbers. Degree labels are exact UTF-8 text and
 * note names are spelled like "Bflat". Unknown text gives -1, no result or a fixed fallback
 * instead of failing. The round-trip test ties the circle index, NoteAtDegree and GetNoteAtDegree
 * together for every tonic.
 */
#include "Models/MusicTheory.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace Sorvane {
namespace {

namespace MT = MusicTheory;

TEST(PitchTablesTest, LabelsAreExactTextWithTheMusicFlatAndAnAsciiSharp)
{
    EXPECT_EQ(MT::ChromaticDegrees[1],
        "\xE2\x99\xAD"
        "2");
    EXPECT_EQ(MT::ChromaticDegrees[6], "#4");
    // Only the ASCII "#" forms a sharp label, and "b3" with an ASCII b is no flat label, so both
    // look up to -1.
    EXPECT_EQ(MT::IndexOf(MT::ChromaticDegrees,
                  "\u266F"
                  "4"),
        -1)
        << "U+266F is no label";
    EXPECT_EQ(MT::IndexOf(MT::ChromaticDegrees, "b3"), -1);
}

TEST(PitchTablesTest, TablesAgreeWithEachOther)
{
    for (std::size_t i = 0; i < 12; ++i) {
        // Walking the chromatic labels in steps of seven semitones gives the fifths order, e.g. i
        // = 1 reads index 7.
        EXPECT_EQ(MT::DegreesByFifths[i], MT::ChromaticDegrees[(7 * i) % 12]) << i;
        EXPECT_EQ(ToString(MT::ChromaticKeys[i]), MT::NoteNames[i]) << i;
        // A key's value counts fifths from C, its position semitones.
        EXPECT_EQ((7 * static_cast<std::size_t>(MT::ChromaticKeys[i])) % 12, i) << i;
    }
}

TEST(PitchTablesTest, EveryDegreeButTheTonicResolves)
{
    struct Row
    {
        std::string_view degree;
        std::string_view target;
        bool octaveUp;
    };
    const Row rows[] = {{"5", "1", true}, {"2", "1", false}, {"6", "5", false}, {"3", "1", false},
        {"7", "1", true}, {"#4", "5", false}, {"\u266D2", "1", false}, {"\u266D6", "5", false},
        {"\u266D3", "2", false}, {"\u266D7", "1", true}, {"4", "3", false}};
    for (const auto& row : rows) {
        const auto resolution = MT::FindResolution(row.degree);
        ASSERT_TRUE(resolution) << row.degree;
        EXPECT_EQ(resolution->Target, row.target) << row.degree;
        EXPECT_EQ(resolution->OctaveUp, row.octaveUp) << row.degree;
    }
    // The tonic has no resolution, and the ASCII-spelled "b7" is no label.
    EXPECT_FALSE(MT::FindResolution("1"));
    EXPECT_FALSE(MT::FindResolution("b7"));
}

TEST(PitchMappingTest, ToMidiNoteCountsTheOctaveFromTheTonic)
{
    struct Row
    {
        Key tonic;
        std::string_view note;
        int octave;
        int expected;
    };
    const Row rows[] = {{Key::C, "C", 4, 60}, {Key::A, "A", 4, 69}, {Key::G, "C", 4, 72},
        {Key::B, "Bflat", 4, 82}, {Key::C, "B", 3, 59}, {Key::C, "x", 4, 71}, {Key::F, "x", 1, 35},
        {Key::Gflat, "F", 6, 101}};
    // The note is placed at or above the tonic within the given octave. So "C" over tonic G in
    // octave 4 is 72, and "Bflat" over tonic B lands an octave up at 82. The unknown "x" gives
    // what "B" would: 71 over C and 35 over F in octave 1.
    for (const auto& row : rows)
        EXPECT_EQ(MT::ToMidiNote(row.tonic, row.note, row.octave), row.expected)
            << ToString(row.tonic) << " " << row.note << " " << row.octave;
}

TEST(PitchMappingTest, CircleOfFifthsIndexFromNote)
{
    EXPECT_EQ(MT::GetCircleOfFifthsIndexFromNote(Key::C, "F"), 11);
    EXPECT_EQ(MT::GetCircleOfFifthsIndexFromNote(Key::C, "G"), 1);
    EXPECT_EQ(MT::GetCircleOfFifthsIndexFromNote(Key::Dflat, "Dflat"), 0);
    // Names are spelled out, so "Db" is not found.
    EXPECT_EQ(MT::GetCircleOfFifthsIndexFromNote(Key::E, "Db"), -1);
}

TEST(PitchMappingTest, NoteAtDegreeWrapsBothWays)
{
    // The degree is 1-based and wraps modulo 12 both ways: 0 is the semitone below the tonic and
    // -35 lands on the tonic. True counts along the circle of fifths and false by semitones.
    EXPECT_EQ(MT::NoteAtDegree(Key::C, 2, true), "G");
    EXPECT_EQ(MT::NoteAtDegree(Key::C, 12, true), "F");
    EXPECT_EQ(MT::NoteAtDegree(Key::Gflat, 2, false), "G");
    EXPECT_EQ(MT::NoteAtDegree(Key::C, 0, false), "B");
    EXPECT_EQ(MT::NoteAtDegree(Key::C, -11, false), "C");
    EXPECT_EQ(MT::NoteAtDegree(Key::D, -35, true), "D");
}

TEST(PitchMappingTest, NoteAtDegreeLabel)
{
    EXPECT_EQ(MT::GetNoteAtDegree(Key::E, "\u266D7"), "D");
    EXPECT_EQ(MT::GetNoteAtDegree(Key::Eflat, "#4"), "A");
    EXPECT_EQ(MT::GetNoteAtDegree(Key::C, "b3"), "B") << "no label: a semitone below the tonic";
}

TEST(PitchMappingTest, CircleIndexRoundTripsForEveryTonic)
{
    for (const Key tonic : kAllKeys) {
        for (int i = 0; i < 12; ++i) {
            const auto note = MT::NoteAtDegree(tonic, i + 1, true);
            EXPECT_EQ(MT::GetCircleOfFifthsIndexFromNote(tonic, note), i) << ToString(tonic);
            EXPECT_EQ(
                MT::GetNoteAtDegree(tonic, MT::DegreesByFifths[static_cast<std::size_t>(i)]), note)
                << ToString(tonic) << " " << i;
        }
    }
}

} // namespace
} // namespace Sorvane
