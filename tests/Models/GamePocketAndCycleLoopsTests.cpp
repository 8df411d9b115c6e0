/*
 * Checks the Pocketmode and Cycle loops through driver traces timed from the game's start and
 * through GameTimeline's record of revealed answers. Pocketmode plays a hidden degree drawn out of
 * 12 for 500 ms and speaks its label a second after the release. Cycle plays the selected degrees
 * in chromatic order, 2000 ms a note with 200 ms between, and with random tonic on it takes a
 * tonic draw at the start of each pass. ShownFrom turns the timeline into the list of revealed
 * circle indices.
 */
#include "Support/GameFixture.h"
#include "Support/GameTimeline.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Sorvane::Testing {
namespace {

// C, F, G, C as keys 60, 65, 67, 60, 500 ms each and 2000 ms in all.
const std::string kCadence = "0 PlayNote 60 | 500 ReleaseNote 60 | 500 PlayNote 65 | "
                             "1000 ReleaseNote 65 | 1000 PlayNote 67 | 1500 ReleaseNote 67 | "
                             "1500 PlayNote 60 | 2000 ReleaseNote 60";

class PocketAndCycleLoopsTest : public GameFixture
{
protected:
    void UseRandomTonic()
    {
        auto settings = game.Settings();
        settings.RandomTonic = true;
        game.ApplySettings(settings);
    }

    // The indices revealed on the circle from a moment on, leaving out the clearings.
    std::vector<std::string> ShownFrom(std::int64_t sinceMs) const
    {
        std::vector<std::string> shown;
        for (const auto& entry : timeline.Of("GameResponse", sinceMs)) {
            // Entries read "time text", and only the part after the first space is kept.
            const auto text = entry.substr(entry.find(' ') + 1);
            // "none" marks a clearing, not a reveal.
            if (text != "none")
                shown.push_back(text);
        }
        return shown;
    }

    GameTimeline timeline{game};
};

TEST_F(PocketAndCycleLoopsTest, PocketmodePlaysAHiddenDegreeAndSpeaksItsNameASecondLater)
{
    // Draw 7 plays key 67 and speaks "5", and draw 4 plays key 64 and speaks "3".
    random.Expect(12, 7);
    random.Expect(12, 4);
    const auto start = NowMs();
    Play(GameMode::Pocketmode);
    // After the cadence the note comes at 3000, its speech at 4500, the next note 2000 ms later at
    // 6500 and its speech at 8000.
    AdvanceMs(9500);
    game.Stop();

    EXPECT_EQ(SoundTrace(start),
        kCadence
            + " | 3000 PlayNote 67 | 3500 ReleaseNote 67 | 4500 PlaySpeechSample 5 | "
              "6500 PlayNote 64 | 7000 ReleaseNote 64 | 8000 PlaySpeechSample 3");
    // From 2001 ms, past the cadence's last clearing, Pocketmode reveals nothing.
    EXPECT_TRUE(timeline.Of("GameResponse", start + 2001).empty()) << "never shown";
    EXPECT_TRUE(timeline.Of("AnswerState", start).size() <= 1u) << "only Stop touches it";
    EXPECT_TRUE(driver.SoundingKeys().empty());
}

TEST_F(PocketAndCycleLoopsTest, PocketmodeWithNothingSelectedGoesOnInSilence)
{
    SelectDegrees({});
    const auto start = NowMs();
    Play(GameMode::Pocketmode);
    AdvanceMs(10'500);

    // With nothing to draw there is no note, only a speech call with no label every 3000 ms from
    // 4000.
    EXPECT_EQ(SoundTrace(start),
        kCadence + " | 4000 PlaySpeechSample | 7000 PlaySpeechSample | 10000 PlaySpeechSample");
    EXPECT_TRUE(game.IsPlaying());
}

TEST_F(PocketAndCycleLoopsTest, PocketmodeSampleThatCannotBeDecodedEndsTheGameWithOneLine)
{
    driver.FailSpeechSamplesWith("The sample could not be decoded.");
    random.Expect(12, 7);
    Play(GameMode::Pocketmode);
    AdvanceMs(4500);

    // The decode failure ends the game and writes its message as the one line.
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{"The sample could not be decoded."}));
    EXPECT_FALSE(game.IsPlaying());
    EXPECT_TRUE(driver.SoundingKeys().empty());
    driver.Clear();
    AdvanceMs(10'000);
    EXPECT_EQ(SoundTrace(), "");
}

// Each row runs for 12.9 s of virtual time and then stops; random tonic is on, and every draw
// keeps C, so the number of draws shows where a pass begins.
TEST_F(PocketAndCycleLoopsTest, CycleWalksTheSelectedDegreesInChromaticOrder)
{
    struct Row
    {
        std::string name;
        std::vector<std::string_view> selected;
        int tonicDraws;
        std::string trace;
        std::vector<std::string> shown;
    };
    const std::string b3 = "\u266D3";
    // Tonic draws mark pass starts. "1", "3", "5" begins again at 8600, so there are two draws. A
    // lone "5" makes every note a pass, so five. Flat 3 with 5 begins passes at 2000, 6400 and
    // 10800, so three. With nothing selected, all degrees play in turn with no cadence or draw,
    // revealed as 0, 7, 2, 9, 4, 11, and the stop cuts the last note at 12900.
    const Row rows[] = {
        {"1, 3 and 5", {"1", "3", "5"}, 2,
            kCadence
                + " | 2000 PlayNote 60 | 4000 ReleaseNote 60 | 4200 PlayNote 64 | "
                  "6200 ReleaseNote 64 | 6400 PlayNote 67 | 8400 ReleaseNote 67 | "
                  "8600 PlayNote 60 | 10600 ReleaseNote 60 | 10800 PlayNote 64 | "
                  "12800 ReleaseNote 64",
            {"0", "4", "1", "0", "4"}},
        {"only 5", {"5"}, 5,
            kCadence
                + " | 2000 PlayNote 67 | 4000 ReleaseNote 67 | 4200 PlayNote 67 | "
                  "6200 ReleaseNote 67 | 6400 PlayNote 67 | 8400 ReleaseNote 67 | "
                  "8600 PlayNote 67 | 10600 ReleaseNote 67 | 10800 PlayNote 67 | "
                  "12800 ReleaseNote 67",
            {"1", "1", "1", "1", "1"}},
        {"lowest is flat 3", {b3, "5"}, 3,
            kCadence
                + " | 2000 PlayNote 63 | 4000 ReleaseNote 63 | 4200 PlayNote 67 | "
                  "6200 ReleaseNote 67 | 6400 PlayNote 63 | 8400 ReleaseNote 63 | "
                  "8600 PlayNote 67 | 10600 ReleaseNote 67 | 10800 PlayNote 63 | "
                  "12800 ReleaseNote 63",
            {"9", "1", "9", "1", "9"}},
        {"nothing selected plays every degree", {}, 0,
            "0 PlayNote 60 | 2000 ReleaseNote 60 | 2200 PlayNote 61 | 4200 ReleaseNote 61 | "
            "4400 PlayNote 62 | 6400 ReleaseNote 62 | 6600 PlayNote 63 | 8600 ReleaseNote 63 | "
            "8800 PlayNote 64 | 10800 ReleaseNote 64 | 11000 PlayNote 65 | 12900 ReleaseNote 65",
            {"0", "7", "2", "9", "4", "11"}},
    };
    UseRandomTonic();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Selects exactly the row's labels.
        for (const auto& item : *degrees)
            item->SetIsSelected(std::find(row.selected.begin(), row.selected.end(), item->Label())
                != row.selected.end());
        // Each draw answered 0 keeps the tonic on C.
        for (int draw = 0; draw < row.tonicDraws; ++draw)
            random.Expect(12, 0);
        driver.Clear();
        const auto start = NowMs();

        Play(GameMode::Cycle);
        AdvanceMs(12'900);
        game.Stop();

        EXPECT_EQ(SoundTrace(start), row.trace);
        // Skips the cadence's own reveals when a cadence played.
        EXPECT_EQ(ShownFrom(start + (row.tonicDraws > 0 ? 2000 : 0)), row.shown);
        EXPECT_TRUE(random.Exhausted());
        EXPECT_TRUE(driver.SoundingKeys().empty());
    }
}

TEST_F(PocketAndCycleLoopsTest, CycleTakesANewTonicAndItsCadenceOnlyAtThePassStart)
{
    SelectDegrees({"1", "3", "5"});
    UseRandomTonic();
    random.Expect(12, 0);
    // The second draw, 7, moves the second pass to G.
    random.Expect(12, 7);
    const auto start = NowMs();
    Play(GameMode::Cycle);
    AdvanceMs(8300);
    driver.Clear();
    AdvanceMs(4600);
    game.Stop();

    // Relative to 8400: the last "5" is released, and 200 ms later the cadence on G plays (67, 72,
    // 74, 67). Then "1" sounds on key 67 and "3" on 71, cut at 12900.
    EXPECT_EQ(SoundTrace(start + 8400),
        "0 ReleaseNote 67 | 200 PlayNote 67 | 700 ReleaseNote 67 | 700 PlayNote 72 | "
        "1200 ReleaseNote 72 | 1200 PlayNote 74 | 1700 ReleaseNote 74 | 1700 PlayNote 67 | "
        "2200 ReleaseNote 67 | 2200 PlayNote 67 | 4200 ReleaseNote 67 | 4400 PlayNote 71 | "
        "4500 ReleaseNote 71");
    EXPECT_EQ(game.Tonic(), Key::G);
}

TEST_F(PocketAndCycleLoopsTest, CycleFollowsSelectionChangesFromTheNextNote)
{
    SelectDegrees({"1", "3", "5"});
    const auto start = NowMs();
    Play(GameMode::Cycle);
    AdvanceMs(1999);
    driver.Clear();
    AdvanceMs(1001);
    degrees->at(4)->SetIsSelected(false); // "3", the next one
    AdvanceMs(2000);
    degrees->at(2)->SetIsSelected(true); // "2", behind the position
    AdvanceMs(5500);
    game.Stop();

    // Relative to 2000: with "3" gone, "5" follows "1" at 4200. "2" lies behind the position, so
    // it comes only in the next pass, right after "1", at 8600.
    EXPECT_EQ(SoundTrace(start + 2000),
        "0 ReleaseNote 60 | 0 PlayNote 60 | 2000 ReleaseNote 60 | 2200 PlayNote 67 | 4200 "
        "ReleaseNote 67 | "
        "4400 PlayNote 60 | 6400 ReleaseNote 60 | 6600 PlayNote 62 | 8500 ReleaseNote 62");
}

TEST_F(PocketAndCycleLoopsTest, CycleOverOptionsThatAreNoDegreesPlaysEveryDegreeInsteadOfHanging)
{
    auto items = std::make_shared<Game::DegreeItems>();
    // One option whose label "x" names no degree.
    items->push_back(std::make_shared<MultiSelectableItem<std::string>>("x", ""));
    game.SetDegrees(items);
    const auto start = NowMs();
    Play(GameMode::Cycle);
    AdvanceMs(4500);
    game.Stop();

    // Played like an empty selection: the chromatic run from 60, with no cadence.
    EXPECT_EQ(SoundTrace(start),
        "0 PlayNote 60 | 2000 ReleaseNote 60 | 2200 PlayNote 61 | 4200 ReleaseNote 61 | "
        "4400 PlayNote 62 | 4500 ReleaseNote 62");
}

} // namespace
} // namespace Sorvane::Testing
