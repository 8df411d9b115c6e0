/*
 * Checks the three display converters by listing what each gives for every enum value in order,
 * and what each does outside the enum. For no value, the scale-mode converter gives an empty
 * string while the tonic converter gives no value at all. Both throw std::out_of_range for the
 * number one past the last enumerator.
 */
#include "Converters/GameModeDisplayConverter.h"
#include "Converters/ScaleModeDisplayConverter.h"
#include "Converters/TonicDisplayConverter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Sorvane {
namespace {

TEST(DisplayConverterTest, GameModesReadAsTheirNamesButChordQuality)
{
    std::vector<std::string> shown;
    for (const auto mode : kAllGameModes)
        shown.push_back(GameModeDisplayConverter::Convert(mode));
    // Each mode shows as its enumerator name, except ChordQuality, which gains a space.
    EXPECT_EQ(shown,
        (std::vector<std::string>{"Freeplay", "Pocketmode", "Interactive", "Melody", "Diatonics",
            "Chord Quality", "Cycle"}));
}

TEST(DisplayConverterTest, ScaleModesNameTheMajorAndNaturalMinorScales)
{
    std::vector<std::string> shown;
    for (const auto mode : kAllScaleModes)
        shown.push_back(ScaleModeDisplayConverter::Convert(mode));
    EXPECT_EQ(shown,
        (std::vector<std::string>{"Ionian (Major Scale)", "Dorian", "Phrygian", "Lydian",
            "Mixolydian", "Aeolian (Natural Minor)", "Locrian"}));
    EXPECT_EQ(ScaleModeDisplayConverter::Convert(std::nullopt), "");
    // 7 is one past the seven modes listed above.
    EXPECT_THROW(ScaleModeDisplayConverter::Convert(static_cast<ScaleMode>(7)), std::out_of_range);
}

TEST(DisplayConverterTest, TonicsWriteFlatsWithTheFlatSign)
{
    std::vector<std::string> shown;
    for (const auto key : kAllKeys)
        shown.push_back(TonicDisplayConverter::Convert(key).value());
    // The keys run in circle-of-fifths order, and flats are written with the Unicode flat sign
    // U+266D, not a letter b.
    EXPECT_EQ(shown,
        (std::vector<std::string>{"C", "G", "D", "A", "E", "B", "G\u266D", "D\u266D", "A\u266D",
            "E\u266D", "B\u266D", "F"}));
    EXPECT_EQ(TonicDisplayConverter::Convert(std::nullopt), std::nullopt)
        << "no tonic shows no text at all, unlike no scale mode";
    EXPECT_THROW(TonicDisplayConverter::Convert(static_cast<Key>(12)), std::out_of_range);
}

} // namespace
} // namespace Sorvane
