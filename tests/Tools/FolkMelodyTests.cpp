/*
 * Tests the folk melody tool from notation text to bytes. The text is parsed into a FolkMelody and
 * encoded as a 13-byte header followed by 17-byte records. The stored database files must match
 * what the committed transcriptions encode to.
 */
#include "FolkMelody.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace Sorvane {
namespace {

using namespace Tools;

double DoubleAt(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    // Bytes are taken from at+7 down to at, so the first byte ends up least significant: a
    // little-endian double, reinterpreted bit for bit.
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = bits << 8 | bytes.at(at + static_cast<std::size_t>(i));
    return std::bit_cast<double>(bits);
}

TEST(FolkMelodyTest, WritesThePackedLittleEndianLayout)
{
    const std::vector<std::uint8_t> bytes =
        EncodeFolkMelody(ParseFolkNotation("key D\nbeat 500\nD4:1 | F#4:1/2 r:1 A3:2\n"));
    // Three notes give three records; the rest adds time but no record.
    ASSERT_EQ(bytes.size(), 13u + 3 * 17);

    // Header: 1250 + min(200, 900) = 1450.0, key 2, three records.
    const std::vector<std::uint8_t> header{
        0x00, 0x00, 0x00, 0x00, 0x00, 0xA8, 0x96, 0x40, 0x02, 0x03, 0x00, 0x00, 0x00};
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 13), header);

    struct Record
    {
        std::uint8_t Pitch;
        double Length;
        double Start;
    };
    // D4 is the tonic in octave 4; F#4 the third; A3 the fifth in octave 3; the rest only
    // moves the next start on.
    const Record expected[] = {{0x04, 450, 0}, {0x44, 225, 500}, {0x73, 900, 1250}};
    // Each record is a pitch byte followed by two doubles, length at +1 and start at +9. Lengths
    // are nine tenths of beats times the 500 ms beat (1 gives 450, 1/2 gives 225, 2 gives 900). A3
    // starts at 500 + 250 + 500 = 1250.
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t at = 13 + 17 * k;
        EXPECT_EQ(bytes[at], expected[k].Pitch) << k;
        EXPECT_EQ(DoubleAt(bytes, at + 1), expected[k].Length) << k;
        EXPECT_EQ(DoubleAt(bytes, at + 9), expected[k].Start) << k;
    }
}

TEST(FolkMelodyTest, TheEndTimeIsTheLastStartPlusItsLengthAtMost200)
{
    const auto end = [](const std::string& notes) {
        return DoubleAt(EncodeFolkMelody(ParseFolkNotation("key C\nbeat 100\n" + notes)), 0);
    };
    // E4 starts at 400 and lasts 90; in the second case E4 starts at 100 and its 360 is capped at
    // 200.
    EXPECT_EQ(end("C4:4 E4:1"), 400 + 90);
    EXPECT_EQ(end("C4:1 E4:4"), 100 + 200);
}

// Read back as MIDI key = 12 * (octave + 1) + (class + key) mod 12, every record gives the
// sounding pitch that was written.
TEST(FolkMelodyTest, PitchBytesReadBackAsTheWrittenPitches)
{
    struct Row
    {
        const char* Key;
        const char* Note;
        int Midi;
    };
    const Row rows[] = {
        {"C", "C4", 60},
        {"C", "B3", 59},
        {"G", "F#4", 66},
        {"G", "G4", 67},
        {"Ab", "Ab3", 56},
        {"Ab", "Db5", 73},
        {"Ab", "G4", 67},
        {"Eb", "D6", 86},
        {"F", "Bb2", 46},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.Key) + " " + row.Note);
        const FolkMelody melody =
            ParseFolkNotation(std::string("key ") + row.Key + "\n" + row.Note + ":1");
        ASSERT_EQ(melody.Notes.size(), 1u);
        // The low nibble holds the octave and the high nibble the pitch class; the mod 12 keeps
        // the written octave, so Db5 in Ab still lands in octave 5 at 73.
        const int octave = melody.Notes[0].PitchByte & 0x0F;
        const int pitchClass = melody.Notes[0].PitchByte >> 4;
        EXPECT_EQ(12 * (octave + 1) + (pitchClass + melody.Key) % 12, row.Midi);
    }
}

TEST(FolkMelodyTest, RefusesTranscriptionsItCannotWriteFaithfully)
{
    const char* const cases[] = {
        "C4:1", // no key
        "key G\nF4:1", // off the key's major scale
        "key C\nC4:1\nkey G\nG4:1", // a key change part way
        "key C\nC4:0", // no duration
        "key C\nC4:-1",
        "key C\nC4:1/0",
        "key C\nC4",
        "key C\nH4:1",
        "key C\nC:1",
        "key C\nC10:1",
        "key H",
        "key C\nbeat 0\nC4:1",
        "key C\n| |", // no notes
        "key C\nr:4",
    };
    // Each text must fail with NotationError; the streamed text names any case that did not.
    for (const char* text : cases)
        EXPECT_THROW(ParseFolkNotation(text), NotationError) << text;
}

TEST(FolkMelodyTest, ASharpIsNoCommentButAWordStartingWithHashIs)
{
    // A # that starts a word begins a comment to the line's end, while the # inside F#4 stays part
    // of the note, which gets the same byte as in the layout test.
    const FolkMelody melody = ParseFolkNotation("# a tune\nkey D # D major\nF#4:1 # the third\n");
    ASSERT_EQ(melody.Notes.size(), 1u);
    EXPECT_EQ(melody.Notes[0].PitchByte, 0x44);
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // An unopened file reads as empty, so a missing .mf fails the comparison rather than throwing.
    return std::vector<std::uint8_t>(
        std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The committed files are exactly what the tool makes of the committed transcriptions, one
// for one, so neither can drift from the other.
TEST(FolkMelodyTest, TheFolkDatabaseIsWhatTheTranscriptionsMake)
{
    const std::filesystem::path root = SORVANE_SOURCE_DIR;
    std::set<std::string> transcribed;
    // Every .txt transcription must encode byte for byte to the .mf of the same stem; the second
    // pass checks that no .mf lacks a transcription and that there are 16.
    for (const auto& entry : std::filesystem::directory_iterator(root / "tools/folk")) {
        if (entry.path().extension() != ".txt")
            continue;
        const std::string title = entry.path().stem().string();
        transcribed.insert(title);
        SCOPED_TRACE(title);
        const std::vector<std::uint8_t> text = ReadFile(entry.path());
        const std::vector<std::uint8_t> made =
            EncodeFolkMelody(ParseFolkNotation(std::string(text.begin(), text.end())));
        EXPECT_EQ(made, ReadFile(root / "src/FolkDatabase" / (title + ".mf")))
            << "rebuild with: cmake --build build --target folk_database";
    }
    std::set<std::string> stored;
    for (const auto& entry : std::filesystem::directory_iterator(root / "src/FolkDatabase")) {
        if (entry.path().extension() == ".mf")
            stored.insert(entry.path().stem().string());
    }
    EXPECT_EQ(stored, transcribed);
    EXPECT_EQ(stored.size(), 16u);
}

} // namespace
} // namespace Sorvane
