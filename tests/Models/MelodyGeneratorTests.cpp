/*
 * Drives MusicTheory's melody walk with ScriptedRandom, which answers each expected draw bound
 * with a scripted value and reports whether every draw was used. NextNote first draws below 100 to
 * pick a band: repeat the previous note, step, leap, or any allowed label. A candidate missing
 * from the allowed list is replaced by a fresh draw from that list. GenMelody draws a first note
 * from the list and then walks once per further note; the last test runs the real shared generator
 * instead of a script.
 */
#include "Models/ArgumentOutOfRange.h"
#include "Models/MusicTheory.h"
#include "Models/UnmatchedValue.h"
#include "Platform/SharedRandom.h"
#include "Support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace Sorvane {
namespace {

namespace MT = MusicTheory;
using Testing::ScriptedRandom;
using Draws = std::vector<ScriptedRandom::Draw>;

// Holds every Ionian degree, so in that mode no NextNote candidate is ever replaced.
const std::vector<std::string> kIonian{"1", "2", "3", "4", "5", "6", "7"};

// Appends each expected bound and its scripted value to the script.
void ExpectAll(ScriptedRandom& random, const Draws& draws)
{
    for (const auto& draw : draws)
        random.Expect(draw.bound, draw.value);
}

TEST(MelodyGeneratorTest, NextNoteChoosesByTheBandOfItsFirstDraw)
{
    struct Row
    {
        int r;
        Draws then;
        std::string expected;
    };
    // From "4" in Ionian with every degree allowed, so no candidate is replaced.
    const Row rows[] = {
        {0, {}, "4"},
        {9, {}, "4"},
        {10, {{2, 1}}, "5"},
        {59, {{2, 0}}, "3"},
        {60, {{3, 0}, {2, 1}}, "6"},
        {89, {{3, 1}, {2, 0}}, "7"},
        {90, {{7, 0}}, "1"},
        {99, {{7, 6}}, "7"},
    };
    // For r from 0 to 9 the walk repeats "4". From 10 to 59 it steps, where a draw below 2 picks
    // down (0) or up (1). From 60 to 89 it leaps, drawing below 3 for the size before the
    // direction. From 90 to 99 it draws any of the 7 labels.
    for (const auto& row : rows) {
        SCOPED_TRACE("r = " + std::to_string(row.r));
        ScriptedRandom random{{100, row.r}};
        ExpectAll(random, row.then);
        EXPECT_EQ(MT::NextNote("4", ScaleMode::Ionian, kIonian), row.expected);
        EXPECT_TRUE(random.Exhausted());
    }
}

TEST(MelodyGeneratorTest, StepsAndLeapsWrapRoundTheModesDegrees)
{
    struct Row
    {
        bool leap;
        std::string_view from;
        ScaleMode mode;
        Draws draws;
        std::string expected;
    };
    const Row rows[] = {
        {false, "1", ScaleMode::Ionian, {{2, 0}}, "7"},
        {false, "1", ScaleMode::Dorian, {{2, 0}}, "\u266D7"},
        {false, "7", ScaleMode::Ionian, {{2, 1}}, "1"},
        {false, "\u266D2", ScaleMode::Locrian, {{2, 0}}, "1"},
        {true, "4", ScaleMode::Ionian, {{3, 2}, {2, 1}}, "2"},
        {true, "2", ScaleMode::Ionian, {{3, 1}, {2, 0}}, "5"},
        {true, "1", ScaleMode::Ionian, {{3, 0}, {2, 0}}, "6"},
        {true, "\u266D7", ScaleMode::Locrian, {{3, 2}, {2, 1}}, "#4"},
        // A label that is no degree of the mode counts as the place before "1".
        {false, "#4", ScaleMode::Ionian, {{2, 1}}, "1"},
        {false, "#4", ScaleMode::Ionian, {{2, 0}}, "6"},
        {false, "b3", ScaleMode::Aeolian, {{2, 0}}, "\u266D6"},
        {true, "b3", ScaleMode::Aeolian, {{3, 1}, {2, 1}}, "4"},
    };
    // Step moves one place in the mode's degree list and wraps at both ends, e.g. "1" down in
    // Dorian gives "♭7". The three leap sizes move two, four or five places, so "4" up five wraps
    // to "2". An ASCII "b3" is no label, so in Aeolian it starts from the place before "1".
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.leap ? "leap from " : "step from ") + std::string(row.from)
            + " in " + std::string(ToString(row.mode)));
        ScriptedRandom random;
        ExpectAll(random, row.draws);
        const auto next = row.leap ? MT::Leap(row.from, row.mode) : MT::Step(row.from, row.mode);
        EXPECT_EQ(next, row.expected);
        EXPECT_TRUE(random.Exhausted());
    }
}

TEST(MelodyGeneratorTest, ACandidateThatIsNotAllowedIsReplacedByAFreshDraw)
{
    struct Row
    {
        std::string_view label;
        std::string_view previous;
        ScaleMode mode;
        std::vector<std::string> allowed;
        Draws draws;
        std::string expected;
    };
    const Row rows[] = {
        {"step", "1", ScaleMode::Ionian, {"1", "3"}, {{100, 10}, {2, 1}, {2, 1}}, "3"},
        {"redraw gives the previous note again", "1", ScaleMode::Ionian, {"1", "3"},
            {{100, 10}, {2, 1}, {2, 0}}, "1"},
        {"leap", "1", ScaleMode::Ionian, {"1", "3"}, {{100, 60}, {3, 1}, {2, 1}, {2, 1}}, "3"},
        {"repeat of a label no longer allowed", "2", ScaleMode::Ionian, {"1", "3"},
            {{100, 0}, {2, 0}}, "1"},
        {"labels compare exactly", "1", ScaleMode::Mixolydian, {"b7", "1"},
            {{100, 10}, {2, 0}, {2, 0}}, "b7"},
        {"an allowed label outside the mode is kept", "#4", ScaleMode::Ionian, {"1", "#4"},
            {{100, 5}}, "#4"},
    };
    // The replacement draw is bounded by the allowed list's size, 2 here, and may give back the
    // previous note. The Mixolydian step gives "♭7", which is not the ASCII "b7", so it is
    // replaced. A repeated "#4" is allowed and kept with no further draw.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        ScriptedRandom random;
        ExpectAll(random, row.draws);
        EXPECT_EQ(MT::NextNote(row.previous, row.mode, row.allowed), row.expected);
        EXPECT_TRUE(random.Exhausted());
    }
}

TEST(MelodyGeneratorTest, GenMelodyDrawsTheFirstNoteThenWalks)
{
    const std::vector<std::string> allowed{"1", "2", "3", "5"};
    ScriptedRandom random{
        {4, 2}, // first note "3"
        {100, 30}, {2, 1}, {4, 3}, // step up to "4", not allowed: "5"
        {100, 95}, {4, 0}, // any allowed label: "1"
        {100, 70}, {3, 0}, {2, 0}, {4, 1}, // leap down to "6", not allowed: "2"
    };
    // Four notes take one first draw and three walks; draws below 4 pick by position in allowed.
    EXPECT_EQ(MT::GenMelody(allowed, 4, ScaleMode::Ionian),
        (std::vector<std::string>{"3", "5", "1", "2"}));
    EXPECT_TRUE(random.Exhausted());
}

TEST(MelodyGeneratorTest, ANoteCountOfZeroOrLessDrawsNothing)
{
    ScriptedRandom random; // any draw fails the test
    // Zero, a negative count and the smallest int all return an empty melody before any draw, even
    // with an empty list.
    for (const int count : {0, -1, INT_MIN}) {
        EXPECT_TRUE(MT::GenMelody(kIonian, count, ScaleMode::Ionian).empty()) << count;
        EXPECT_TRUE(MT::GenMelody({}, count, ScaleMode::Ionian).empty()) << count;
    }
}

TEST(MelodyGeneratorTest, AnEmptyAllowedListFailsInsteadOfBeingIndexed)
{
    {
        ScriptedRandom random{{0, 0}};
        EXPECT_THROW(MT::GenMelody({}, 1, ScaleMode::Ionian), ArgumentOutOfRange);
    }
    // Every band ends in a draw from the list, either as its candidate or as the replacement.
    for (const Draws& draws : {Draws{{100, 0}, {0, 0}}, Draws{{100, 10}, {2, 1}, {0, 0}},
             Draws{{100, 60}, {3, 0}, {2, 0}, {0, 0}}, Draws{{100, 90}, {0, 0}}}) {
        ScriptedRandom random;
        ExpectAll(random, draws);
        // Each script covers one band and ends with the bound-0 draw from the empty list, which
        // comes just before the throw.
        EXPECT_THROW(MT::NextNote("1", ScaleMode::Ionian, {}), ArgumentOutOfRange);
        EXPECT_TRUE(random.Exhausted());
    }
}

TEST(MelodyGeneratorTest, AScaleModeOutsideTheEnumerationFailsWhenAStepOrLeapIsDrawn)
{
    // Step and Leap reject this value before drawing a direction, and NextNote rejects it only
    // after its band draw picks a step. The repeat band never consults the mode.
    const auto bad = static_cast<ScaleMode>(7);
    {
        ScriptedRandom random; // fails before drawing a direction
        EXPECT_THROW(MT::Step("1", bad), UnmatchedValue);
        EXPECT_THROW(MT::Leap("1", bad), UnmatchedValue);
    }
    {
        ScriptedRandom random{{100, 10}};
        EXPECT_THROW(MT::NextNote("1", bad, kIonian), UnmatchedValue);
        EXPECT_TRUE(random.Exhausted());
    }
    {
        ScriptedRandom random{{100, 9}};
        EXPECT_EQ(MT::NextNote("1", bad, kIonian), "1") << "a repeat needs no degrees";
    }
}

TEST(MelodyGeneratorTest, RealGeneratorGivesMelodiesOfAllowedLabelsOnly)
{
    SharedRandom::Seed(20240613);
    std::mt19937 choices(7); // picks the cases; the melodies draw from the shared generator
    for (int run = 0; run < 1000; ++run) {
        std::vector<std::string> allowed;
        // Each chromatic label joins with a chance of one in three, and the loop retries until the
        // list is not empty, because an empty list throws.
        while (allowed.empty()) {
            for (const auto label : MT::ChromaticDegrees) {
                if (choices() % 3 == 0)
                    allowed.emplace_back(label);
            }
        }
        const auto mode = kAllScaleModes[choices() % kAllScaleModes.size()];
        // Lengths run from 0 to 16, so the zero-length case is covered too.
        const auto count = static_cast<std::int32_t>(choices() % 17);

        const auto melody = MT::GenMelody(allowed, count, mode);
        ASSERT_EQ(melody.size(), static_cast<std::size_t>(count)) << "run " << run;
        for (const auto& note : melody)
            ASSERT_NE(std::find(allowed.begin(), allowed.end(), note), allowed.end())
                << "run " << run << ": " << note << " is not allowed";
    }
}

} // namespace
} // namespace Sorvane
