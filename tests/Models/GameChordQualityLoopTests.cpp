/*
 * Drives scored ChordQuality games through the shared fixture, which fakes time, the random
 * source, the sound driver, the console and the statistics dialog. Each test queues the random
 * draws it expects, plays, advances the fake clock and then compares the timed sound trace, the
 * property timelines and the recorded statistics. A draw is given as its bound and its value, and
 * the bound tracks the selection: two selected qualities give a bound of 2, one gives 1, none
 * gives 0.
 */
#include "Support/ScoredGameFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Sorvane::Testing {
namespace {

using ChordQualityLoopTest = ScoredGameFixture;

// One round, answered 1234 ms after the chord: what sounds, what is shown and what is recorded.
// The round is made the twentieth, so that its statistics come out at its end.
TEST_F(ChordQualityLoopTest, OneRoundPlaysAChordOnTheTonicJudgesFlashesAndRecords)
{
    struct Row
    {
        std::string name;
        std::vector<ChordQuality> selected;
        bool randomTonic;
        // Bound and value of each draw: the tonic's, then the quality's.
        std::vector<std::pair<int, int>> draws;
        ChordQuality answer;
        // From the start of the game.
        std::string chord;
        // Timed from the answer.
        std::vector<std::string> states;
        std::vector<std::string> shown;
        std::string key;
        bool correct;
        std::vector<std::string> mistakenFor;
    };
    // Worked trace of the random-tonic row: the draw of 2 from 12 lifts the tonic from C to D, so
    // the root is 62, and the draw of 1 from 2 picks Minor, the second selected quality, giving 62
    // 65 69. A wrong answer shows Incorrect for 300 ms with 100 ms gaps, five times, and keeps the
    // right quality shown until 2000 ms instead of 1000. The single-quality row is asked Minor7
    // and answered Dominant7, so it is recorded as a mistake.
    const Row rows[] = {
        {"right answer", {ChordQuality::Major, ChordQuality::Minor}, false, {{2, 0}},
            ChordQuality::Major, "1000 PlayChord 60 64 67", {"0 Correct", "1000 Neutral"},
            {"0 Major", "1000 none"}, "Major", true, {}},
        {"wrong answer flashes five times", {ChordQuality::Major, ChordQuality::Minor}, false,
            {{2, 0}}, ChordQuality::Minor, "1000 PlayChord 60 64 67",
            {"0 Incorrect", "300 Neutral", "400 Incorrect", "700 Neutral", "800 Incorrect",
                "1100 Neutral", "1200 Incorrect", "1500 Neutral", "1600 Incorrect", "1900 Neutral"},
            {"0 Major", "2000 none"}, "Major", false, {"Minor"}},
        {"a random tonic moves the root", {ChordQuality::Major, ChordQuality::Minor}, true,
            {{12, 2}, {2, 1}}, ChordQuality::Minor, "1000 PlayChord 62 65 69",
            {"0 Correct", "1000 Neutral"}, {"0 Minor", "1000 none"}, "Minor", true, {}},
        {"a single quality is always asked", {ChordQuality::Minor7}, false, {{1, 0}},
            ChordQuality::Dominant7, "1000 PlayChord 60 63 67 70",
            {"0 Incorrect", "300 Neutral", "400 Incorrect", "700 Neutral", "800 Incorrect",
                "1100 Neutral", "1200 Incorrect", "1500 Neutral", "1600 Incorrect", "1900 Neutral"},
            {"0 Minor7", "2000 none"}, "Minor7", false, {"Dominant7"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (const auto& item : *chordQualities)
            item->SetIsSelected(std::find(row.selected.begin(), row.selected.end(), item->Value())
                != row.selected.end());
        auto settings = Settings(GameMode::ChordQuality);
        settings.RandomTonic = row.randomTonic;
        game.ApplySettings(settings);
        // Each row starts from C, so tonic draws and chord roots are measured from 60.
        game.SetTonic(Key::C);
        // Queued in order: the tonic's draw, when the tonic is random, then the quality's.
        for (const auto& [bound, value] : row.draws)
            random.Expect(bound, value);
        dialogs.clear();
        driver.Clear();
        const auto start = NowMs();

        Play(GameMode::ChordQuality);
        game.SetChordQualityModeRounds(20);
        // The chord sounds at 1000 ms, so 2234 ms is that plus the 1234 ms response time that
        // ExpectOneRound checks.
        AdvanceMs(2234);
        EXPECT_EQ(SoundTrace(start), row.chord) << "no cadence, no drone, no release";
        EXPECT_EQ(game.AnswerState(), AnswerState::Neutral);
        const auto answeredAt = NowMs();
        AnswerQuality(row.answer);
        // Long enough for the slowest feedback: the wrong-answer flashes end at 1900 ms and the
        // shown quality is cleared at 2000 ms.
        AdvanceMs(3000);

        EXPECT_EQ(SoundTrace(start), row.chord) << "the chord is never released";
        EXPECT_EQ(timeline.Of("AnswerState", answeredAt), row.states);
        EXPECT_EQ(timeline.Of("GameResponse", answeredAt), row.shown);
        ASSERT_EQ(dialogs.size(), 1u);
        const auto& stats = *dialogs[0]->ModeStats();
        EXPECT_EQ(stats.Mode(), GameMode::ChordQuality);
        ASSERT_NO_FATAL_FAILURE(ExpectOneRound(stats, row.key, row.correct, row.mistakenFor, 1234));
        ASSERT_TRUE(game.LastChordQuality());
        EXPECT_EQ(ToString(*game.LastChordQuality()), row.key) << "kept for Repeat";
        ExpectIdle();
        // Every queued draw must have been taken, so a row that draws less than it scripted fails
        // here.
        ASSERT_TRUE(random.Exhausted());
    }
}

TEST_F(ChordQualityLoopTest, NoQualitySelectedEndsTheGameAfterASecondWithOneLine)
{
    for (const auto& item : *chordQualities)
        item->SetIsSelected(false);
    // With nothing selected the quality draw has bound 0; the game still waits out its first
    // second and then stops with the out-of-range message as its only console line.
    random.Expect(0, 0);
    Play(GameMode::ChordQuality);
    AdvanceMs(999);
    EXPECT_TRUE(game.IsPlaying());

    AdvanceMs(1);

    EXPECT_EQ(console.Lines(),
        (std::vector<std::string>{
            "Index was out of range. Must be non-negative and less than the size of the "
            "collection."}));
    ExpectIdle();
    EXPECT_EQ(SoundTrace(), "") << "nothing is played";
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(ChordQualityLoopTest, SelectionIsReadAgainForEveryChord)
{
    // The first draw comes from the default selection, where the bound is 2; the answer given to
    // it does not matter here.
    random.Expect(2, 1);
    Play(GameMode::ChordQuality);
    ASSERT_TRUE(AdvanceUntilAsked());
    for (const auto& item : *chordQualities)
        item->SetIsSelected(item->Value() == ChordQuality::Augmented);
    AnswerQuality(ChordQuality::Minor);
    // With only Augmented selected the next draw has bound 1, which shows the selection is read
    // again rather than kept from the start of the game.
    random.Expect(1, 0);
    driver.Clear();
    const auto answeredAt = NowMs();

    ASSERT_TRUE(AdvanceUntilAsked());

    // Augmented on C, 60 64 68, sounds 2000 ms after the answer, and the round counter has moved
    // on to 2.
    EXPECT_EQ(SoundTrace(answeredAt), "2000 PlayChord 60 64 68");
    EXPECT_EQ(game.ChordQualityModeRounds(), 2);
}

} // namespace
} // namespace Sorvane::Testing
