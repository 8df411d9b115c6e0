/*
 * Checks the music theory model against values worked out independently in the test. A scale is
 * built by rotating the major scale's steps by the mode, and triads are built by stacking thirds
 * on it. A small numeral parser reads back the numeral form, so each cell of the mode table is
 * checked for label, quality, numeral and degree. Table rows pin down chord building. In every
 * chord each tone is folded into the twelve keys that start at the tonic's key, and the tones stay
 * in interval order. Further tests check which argument is validated first and which error type
 * each bad argument raises.
 */
#include "Models/ArgumentError.h"
#include "Models/ArgumentOutOfRange.h"
#include "Models/MusicTheory.h"
#include "Models/UnmatchedValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Sorvane {
namespace {

namespace MT = MusicTheory;

// The labels by semitones above the tonic, written out here rather than taken from the code.
constexpr std::array<std::string_view, 12> kLabelBySemitone{
    "1", "\u266D2", "2", "\u266D3", "3", "4", "#4", "5", "\u266D6", "6", "\u266D7", "7"};

// The mode's scale in semitones above the tonic: the major scale's steps rotated by the mode.
std::array<int, 7> ScaleOf(ScaleMode mode)
{
    // Rotating the steps by the mode gives Dorian (mode 1) the steps 2, 1, 2, 2, 2, 1, 2 and so
    // the scale 0, 2, 3, 5, 7, 9, 10.
    constexpr std::array<int, 7> kMajorSteps{2, 2, 1, 2, 2, 2, 1};
    const auto start = static_cast<std::size_t>(mode);
    std::array<int, 7> scale{};
    for (std::size_t i = 1; i < 7; ++i)
        scale[i] = scale[i - 1] + kMajorSteps[(start + i - 1) % 7];
    return scale;
}

// The triad on degree i of a scale, as semitones above its root, by stacking two thirds.
std::pair<int, int> StackedThirds(const std::array<int, 7>& scale, std::size_t i)
{
    const int root = scale[i];
    // Indices wrap past the seventh degree and the result is moved into 0 to 11. On Ionian degree
    // V the root is 7, the third 11 - 7 = 4 and the fifth (2 - 7 + 12) % 12 = 7, which gives {4,
    // 7}, a major triad.
    const int third = (scale[(i + 2) % 7] - root + 12) % 12;
    const int fifth = (scale[(i + 4) % 7] - root + 12) % 12;
    return {third, fifth};
}

std::optional<ChordQuality> QualityOfThirds(std::pair<int, int> thirds)
{
    // Any other pair of thirds yields no quality, which the table test then treats as a failure.
    if (thirds == std::pair{4, 7})
        return ChordQuality::Major;
    if (thirds == std::pair{3, 7})
        return ChordQuality::Minor;
    if (thirds == std::pair{3, 6})
        return ChordQuality::Diminished;
    return std::nullopt;
}

// What a numeral's form says about its triad, and which degree it names (1 to 7, 0 for none).
struct ParsedNumeral
{
    std::optional<ChordQuality> quality;
    int degree = 0;
};

ParsedNumeral ParseNumeral(std::string_view numeral)
{
    constexpr std::array<std::string_view, 7> kUpper{"I", "II", "III", "IV", "V", "VI", "VII"};
    constexpr std::array<std::string_view, 7> kLower{"i", "ii", "iii", "iv", "v", "vi", "vii"};
    constexpr std::string_view kDegreeSign = "\u00B0";
    bool diminished = false;
    // The degree sign is stripped first, so "vii°" is matched as "vii" and read as diminished on
    // degree 7.
    if (numeral.ends_with(kDegreeSign)) {
        diminished = true;
        numeral.remove_suffix(kDegreeSign.size());
    }
    for (std::size_t i = 0; i < 7; ++i) {
        // An upper-case numeral with the degree sign matches nothing and falls through to an empty
        // result with degree 0.
        if (numeral == kUpper[i] && !diminished)
            return {ChordQuality::Major, static_cast<int>(i) + 1};
        if (numeral == kLower[i])
            return {diminished ? ChordQuality::Diminished : ChordQuality::Minor,
                static_cast<int>(i) + 1};
    }
    return {};
}

TEST(ScaleModeTableTest, EveryCellMatchesTheTriadStackedOnTheModesScale)
{
    for (const ScaleMode mode : kAllScaleModes) {
        const auto scale = ScaleOf(mode);
        const auto degrees = MT::DegsForScaleMode(mode);
        ASSERT_EQ(degrees.size(), 7u) << ToString(mode);
        for (std::size_t i = 0; i < 7; ++i) {
            SCOPED_TRACE(std::string(ToString(mode)) + " cell " + std::to_string(i + 1));
            // The expected label is looked up from the semitone itself, so a wrong label in the
            // model's table cannot pass unnoticed.
            const auto expectedLabel = kLabelBySemitone[static_cast<std::size_t>(scale[i])];
            const auto expectedQuality = QualityOfThirds(StackedThirds(scale, i));
            ASSERT_TRUE(expectedQuality);

            EXPECT_EQ(degrees[i], expectedLabel);
            const auto triad = MT::TriadQuality(expectedLabel, mode);
            ASSERT_TRUE(triad);
            EXPECT_EQ(triad->second, *expectedQuality);

            // Reading the returned numeral back must give the same quality and the degree of the
            // cell.
            const auto parsed = ParseNumeral(triad->first);
            EXPECT_EQ(parsed.quality, triad->second) << "numeral " << triad->first;
            EXPECT_EQ(parsed.degree, static_cast<int>(i) + 1) << "numeral " << triad->first;
        }
    }
}

TEST(ScaleModeTableTest, TriadQualityOfLabelsInAndOutOfTheMode)
{
    struct Row
    {
        std::string_view degree;
        ScaleMode mode;
        std::optional<std::pair<std::string_view, ChordQuality>> expected;
    };
    // "#4" is diatonic in Lydian as a diminished iv° and in Locrian as a major V. The rows with no
    // result cover a label outside the mode, a sharp written with the music sign, a flat written
    // as the letter b, and the empty text.
    const Row rows[] = {
        {"#4", ScaleMode::Lydian, std::pair{"iv\u00B0", ChordQuality::Diminished}},
        {"#4", ScaleMode::Locrian, std::pair{"V", ChordQuality::Major}},
        {"#4", ScaleMode::Ionian, std::nullopt},
        {"\u266D2", ScaleMode::Ionian, std::nullopt},
        {"\u266F4", ScaleMode::Lydian, std::nullopt},
        {"b3", ScaleMode::Dorian, std::nullopt},
        {"", ScaleMode::Aeolian, std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(MT::TriadQuality(row.degree, row.mode), row.expected)
            << row.degree << " in " << ToString(row.mode);
}

TEST(ChordTest, BuildChordFoldsEveryToneIntoTheTonicsOctaveInIntervalOrder)
{
    struct Row
    {
        Key root;
        Key tonic;
        ChordQuality quality;
        int octave;
        Chord expected;
    };
    // Each tone is folded into the twelve keys from the tonic's key and keeps its interval order.
    // G major on tonic C at octave 4 gives 67, 71 and then 74 - 12 = 62. D7 on E flat at octave 2
    // starts from key 39, so the root 38 becomes 50 and the tones are 50, 42, 45, 48.
    const Row rows[] = {
        {Key::C, Key::C, ChordQuality::Major, 4, {60, 64, 67}},
        {Key::C, Key::C, ChordQuality::Augmented, 4, {60, 64, 68}},
        {Key::G, Key::C, ChordQuality::Major, 4, {67, 71, 62}},
        {Key::A, Key::A, ChordQuality::Minor7, 4, {69, 72, 76, 79}},
        {Key::B, Key::C, ChordQuality::Diminished, 4, {71, 62, 65}},
        {Key::D, Key::Eflat, ChordQuality::Dominant7, 2, {50, 42, 45, 48}},
        {Key::F, Key::F, ChordQuality::Major7, 6, {89, 93, 96, 100}},
        {Key::Gflat, Key::B, ChordQuality::Minor, 1, {42, 45, 37}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(MT::BuildChord(row.root, row.tonic, row.quality, row.octave), row.expected)
            << ToString(row.root) << " " << ToString(row.quality) << " on tonic "
            << ToString(row.tonic) << " octave " << row.octave;

    EXPECT_EQ(MT::BuildChord(Key::C, Key::C, ChordQuality::Minor), (Chord{60, 63, 67}))
        << "octave 4 when none is given";
}

TEST(ChordTest, BuildChordChecksTheRootBeforeTheQuality)
{
    // 12 is one past the twelve keys and 7 one past the seven qualities, so both lie just outside
    // their enumerations.
    const auto badKey = static_cast<Key>(12);
    const auto badQuality = static_cast<ChordQuality>(7);

    // Every bad root, with a good or a bad quality, gives the root's error, so the root is checked
    // before the quality.
    for (const Key root : {badKey, static_cast<Key>(-1)}) {
        for (const ChordQuality quality : {ChordQuality::Major, badQuality}) {
            try {
                MT::BuildChord(root, Key::C, quality, 4);
                ADD_FAILURE() << "no error";
            } catch (const ArgumentError& error) {
                EXPECT_STREQ(error.what(), "Invalid root key.");
                EXPECT_EQ(error.ParamName(), "root");
            }
        }
    }
    try {
        MT::BuildChord(Key::C, Key::C, badQuality, 4);
        ADD_FAILURE() << "no error";
    } catch (const ArgumentOutOfRange& error) {
        EXPECT_EQ(error.ParamName(), "quality");
    }
    EXPECT_THROW(MT::BuildChord(Key::C, Key::C, static_cast<ChordQuality>(-1)), ArgumentOutOfRange);
}

TEST(ChordTest, DiatonicChordTable)
{
    struct Row
    {
        Key tonic;
        std::string_view degree;
        ScaleMode mode;
        int octave;
        std::optional<Chord> expected;
    };
    // In D Mixolydian the flat-7 degree falls on key 72 from a tonic key of 62, and its stacked
    // thirds give 64 and 67, which are the tones of a C major triad.
    const Row rows[] = {
        {Key::D, "\u266D7", ScaleMode::Mixolydian, 4, Chord{72, 64, 67}},
        {Key::C, "5", ScaleMode::Ionian, 4, Chord{67, 71, 62}},
        {Key::C, "\u266D2", ScaleMode::Ionian, 4, std::nullopt},
        {Key::C, "7", ScaleMode::Ionian, 4, Chord{71, 62, 65}},
        {Key::E, "#4", ScaleMode::Locrian, 3, Chord{58, 62, 53}},
        {Key::A, "1", ScaleMode::Aeolian, 2, Chord{45, 48, 52}},
        {Key::C, "b7", ScaleMode::Mixolydian, 4, std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(MT::GetDiatonicChord(row.tonic, row.degree, row.mode, row.octave), row.expected)
            << row.degree << " in " << ToString(row.tonic) << " " << ToString(row.mode);
}

TEST(ChordTest, EveryDiatonicChordIsTheStackedTriadInTheTonicsOctave)
{
    for (const Key tonic : kAllKeys) {
        // Keys are listed by fifths, so the pitch is 7 times the position modulo 12; E flat, at
        // position 9, gives 63 % 12 = 3.
        const int tonicPitch = (7 * static_cast<int>(tonic)) % 12;
        // Octave 3 puts the tonic at 12 * 4 + pitch, so C is 48, matching C at 60 for octave 4 in
        // the table above.
        const int tonicKey = 12 * (3 + 1) + tonicPitch;
        for (const ScaleMode mode : kAllScaleModes) {
            const auto scale = ScaleOf(mode);
            for (std::size_t i = 0; i < 7; ++i) {
                SCOPED_TRACE(std::string(ToString(tonic)) + " " + std::string(ToString(mode))
                    + " cell " + std::to_string(i + 1));
                const auto chord = MT::GetDiatonicChord(
                    tonic, kLabelBySemitone[static_cast<std::size_t>(scale[i])], mode, 3);
                ASSERT_TRUE(chord);
                ASSERT_EQ(chord->size(), 3u);
                // The wrapped indices give tones lower than the root for the upper degrees, which
                // is where the fold into the tonic's octave places them.
                const std::array<int, 3> offsets{
                    scale[i], scale[(i + 2) % 7] % 12, scale[(i + 4) % 7] % 12};
                for (std::size_t tone = 0; tone < 3; ++tone)
                    EXPECT_EQ((*chord)[tone], tonicKey + offsets[tone]) << "tone " << tone;
            }
        }
    }
}

TEST(ChordTest, ScaleModeOutsideTheEnumerationFailsBeforeAnyLookup)
{
    // 7 and -1 lie just outside the seven modes.
    for (const auto bad : {static_cast<ScaleMode>(7), static_cast<ScaleMode>(-1)}) {
        try {
            MT::TriadQuality("1", bad);
            ADD_FAILURE() << "no error";
        } catch (const ArgumentOutOfRange& error) {
            EXPECT_EQ(error.ParamName(), "scaleMode");
        }
        EXPECT_THROW(MT::GetDiatonicChord(Key::C, "1", bad, 4), ArgumentOutOfRange);
        // A text that is no label still raises the mode error, so the mode is checked before the
        // label is looked up.
        EXPECT_THROW(MT::GetDiatonicChord(Key::C, "no label", bad, 4), ArgumentOutOfRange);
        try {
            MT::DegsForScaleMode(bad);
            ADD_FAILURE() << "no error";
        } catch (const UnmatchedValue& error) {
            // The error carries the raw integer that matched no mode.
            EXPECT_EQ(error.Value(), static_cast<std::int32_t>(bad));
        }
    }
}

} // namespace
} // namespace Sorvane
