/*
 * Drives Interactive and Diatonics games, and the twenty-round ending shared with ChordQuality,
 * through the scored fixture. A round plays the cadence, then the question from 3000 to 3500 ms,
 * and only after that does a degree wait for an answer, given as a position on the circle. The
 * tests compare the timed sound trace, the AnswerState and GameResponse timelines and the
 * statistics the dialog receives. Others cover stops at awkward moments, a dialog handler that
 * restarts the game, a selection with nothing to ask, and an answer that ends the game with a
 * console line.
 */
#include "Support/ScoredGameFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Sorvane::Testing {
namespace {

using InteractiveLoopTest = ScoredGameFixture;

// One round, answered 1234 ms after the question ended: what sounds, what is shown and what is
// recorded. The round is made the twentieth, so that its statistics come out at its end.
TEST_F(InteractiveLoopTest, OneRoundJudgesRevealsResolvesOrRepeatsAndRecords)
{
    struct Row
    {
        std::string name;
        GameMode mode;
        ScaleMode scaleMode;
        std::string question;
        std::int32_t answer;
        bool resolve;
        // From the start of the game; the cadence comes first.
        std::string questionSound;
        // The rest, timed from the answer.
        std::string afterAnswer;
        std::vector<std::string> states;
        std::vector<std::string> shown;
        std::string key;
        bool correct;
        std::vector<std::string> mistakenFor;
    };
    const std::string b3 = "\u266D3";
    const std::string b7 = "\u266D7";
    // Five replays of the question note 67 after a wrong answer: each sounds for 200 ms, and they
    // start 250 ms apart from 400 ms after the answer.
    const std::string wrongFives = "400 PlayNote 67 | 600 ReleaseNote 67 | 650 PlayNote 67 | "
                                   "850 ReleaseNote 67 | 900 PlayNote 67 | 1100 ReleaseNote 67 | "
                                   "1150 PlayNote 67 | 1350 ReleaseNote 67 | 1400 PlayNote 67 | "
                                   "1600 ReleaseNote 67";
    // The right position, 1, shown with each replay and cleared as each one ends.
    const std::vector<std::string> fivesShown{"400 1", "600 none", "650 1", "850 none", "900 1",
        "1100 none", "1150 1", "1350 none", "1400 1", "1600 none"};
    // Answers are circle positions, the same numbers GameResponse shows: 5 is at 1, 6 at 3, ♭7 at
    // 10 and 1 at 0. A right answer shows its position at 0, then the target's position at 1000 ms
    // while the resolution sounds for 500 ms, with Neutral at 1500 ms; without a resolution, as
    // for 1 or with resolutions off, Neutral comes at 1000 ms. Diatonics rows play chords and
    // record numerals; answer 9 lies outside Ionian, so the mistake is recorded as an empty key.
    const Row rows[] = {
        {"5 right resolves to 1 an octave up", GameMode::Interactive, ScaleMode::Ionian, "5", 1,
            true, "3000 PlayNote 67 | 3500 ReleaseNote 67",
            "1000 PlayNote 72 | 1500 ReleaseNote 72", {"0 Correct", "1500 Neutral"},
            {"0 1", "1000 0", "1500 none"}, "5", true, {}},
        {"6 right resolves to 5 in the octave", GameMode::Interactive, ScaleMode::Ionian, "6", 3,
            true, "3000 PlayNote 69 | 3500 ReleaseNote 69",
            "1000 PlayNote 67 | 1500 ReleaseNote 67", {"0 Correct", "1500 Neutral"},
            {"0 3", "1000 1", "1500 none"}, "6", true, {}},
        {"flat 7 right resolves to 1 an octave up", GameMode::Interactive, ScaleMode::Ionian, b7,
            10, true, "3000 PlayNote 70 | 3500 ReleaseNote 70",
            "1000 PlayNote 72 | 1500 ReleaseNote 72", {"0 Correct", "1500 Neutral"},
            {"0 10", "1000 0", "1500 none"}, b7, true, {}},
        {"1 right has no resolution", GameMode::Interactive, ScaleMode::Ionian, "1", 0, true,
            "3000 PlayNote 60 | 3500 ReleaseNote 60", "", {"0 Correct", "1000 Neutral"},
            {"0 0", "1000 none"}, "1", true, {}},
        {"5 right with resolutions off", GameMode::Interactive, ScaleMode::Ionian, "5", 1, false,
            "3000 PlayNote 67 | 3500 ReleaseNote 67", "", {"0 Correct", "1000 Neutral"},
            {"0 1", "1000 none"}, "5", true, {}},
        {"5 wrong repeats five times", GameMode::Interactive, ScaleMode::Ionian, "5", 2, true,
            "3000 PlayNote 67 | 3500 ReleaseNote 67", wrongFives, {"0 Incorrect", "1650 Neutral"},
            fivesShown, "5", false, {"2"}},
        {"Diatonics 2 right, keyed by its numeral", GameMode::Diatonics, ScaleMode::Ionian, "2", 2,
            true, "3000 PlayChord 62 65 69 | 3500 ReleaseChord 62 65 69",
            "1000 PlayChord 60 64 67 | 1500 ReleaseChord 60 64 67", {"0 Correct", "1500 Neutral"},
            {"0 2", "1000 0", "1500 none"}, "ii", true, {}},
        {"Diatonics answer outside the mode gives an empty key", GameMode::Diatonics,
            ScaleMode::Ionian, "2", 9, true, "3000 PlayChord 62 65 69 | 3500 ReleaseChord 62 65 69",
            "400 PlayChord 62 65 69 | 600 ReleaseChord 62 65 69 | 650 PlayChord 62 65 69 | "
            "850 ReleaseChord 62 65 69 | 900 PlayChord 62 65 69 | 1100 ReleaseChord 62 65 69 | "
            "1150 PlayChord 62 65 69 | 1350 ReleaseChord 62 65 69 | 1400 PlayChord 62 65 69 | "
            "1600 ReleaseChord 62 65 69",
            {"0 Incorrect", "1650 Neutral"},
            {"400 2", "600 none", "650 2", "850 none", "900 2", "1100 none", "1150 2", "1350 none",
                "1400 2", "1600 none"},
            "ii", false, {""}},
        {"Diatonics wrong degree is recorded by its numeral", GameMode::Diatonics,
            ScaleMode::Ionian, "5", 11, false,
            "3000 PlayChord 67 71 62 | 3500 ReleaseChord 67 71 62",
            "400 PlayChord 67 71 62 | 600 ReleaseChord 67 71 62 | 650 PlayChord 67 71 62 | "
            "850 ReleaseChord 67 71 62 | 900 PlayChord 67 71 62 | 1100 ReleaseChord 67 71 62 | "
            "1150 PlayChord 67 71 62 | 1350 ReleaseChord 67 71 62 | 1400 PlayChord 67 71 62 | "
            "1600 ReleaseChord 67 71 62",
            {"0 Incorrect", "1650 Neutral"}, fivesShown, "V", false, {"IV"}},
        {"Diatonics in Dorian resolves to the triad of the target", GameMode::Diatonics,
            ScaleMode::Dorian, b3, 9, true, "3000 PlayChord 63 67 70 | 3500 ReleaseChord 63 67 70",
            "1000 PlayChord 62 65 69 | 1500 ReleaseChord 62 65 69", {"0 Correct", "1500 Neutral"},
            {"0 9", "1000 2", "1500 none"}, "III", true, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        game.SetScaleMode(row.scaleMode);
        SelectDegrees({row.question});
        auto settings = Settings(row.mode);
        settings.ResolveAfterRound = row.resolve;
        game.ApplySettings(settings);
        dialogs.clear();
        driver.Clear();
        const auto start = NowMs();
        // Only one degree is selected, so the single draw has bound 1.
        random.Expect(1, 0);

        Play(row.mode);
        game.SetInteractiveModeRounds(20);
        // Just before 3500 ms the question note still sounds and nothing waits; one more
        // millisecond ends it.
        AdvanceMs(3499);
        EXPECT_FALSE(game.PendingQuizDegree()) << "no question waits while it sounds";
        AdvanceMs(1);
        EXPECT_EQ(game.PendingQuizDegree(), row.question);
        EXPECT_EQ(SoundTrace(start), kCadence + " | " + row.questionSound);
        // This gap is the response time that ExpectOneRound checks.
        AdvanceMs(1234);
        // Cleared so that the trace after the answer is timed from the answer alone.
        driver.Clear();
        const auto answeredAt = NowMs();
        AnswerCircle(row.answer);
        // Long enough for the slowest feedback: the replays end at 1600 ms and Neutral comes at
        // 1650 ms.
        AdvanceMs(3000);

        EXPECT_EQ(SoundTrace(answeredAt), row.afterAnswer);
        EXPECT_EQ(timeline.Of("AnswerState", answeredAt), row.states);
        EXPECT_EQ(timeline.Of("GameResponse", answeredAt), row.shown);
        ASSERT_EQ(dialogs.size(), 1u);
        const auto& stats = *dialogs[0]->ModeStats();
        EXPECT_EQ(stats.Mode(), GameMode::Interactive) << "Diatonics records as Interactive too";
        EXPECT_EQ(stats.NumeralScaleMode(),
            row.mode == GameMode::Diatonics ? std::optional(row.scaleMode) : std::nullopt)
            << "the numerals can be read back as degrees";
        ASSERT_NO_FATAL_FAILURE(ExpectOneRound(stats, row.key, row.correct, row.mistakenFor, 1234));
        ExpectIdle();
        EXPECT_TRUE(driver.SoundingKeys().empty());
        ASSERT_TRUE(random.Exhausted());
    }
}

// The scale mode may change during a Diatonics game; the statistics name the one the last
// numerals were taken in, which is the one the next game starts with.
TEST_F(InteractiveLoopTest, DiatonicsStatisticsKeepTheScaleModeOfTheLastAnswer)
{
    // Two degrees are selected, but which of them can be asked depends on the scale mode in force
    // when each question is drawn.
    SelectDegrees({"1", "\u266D3"});
    Play(GameMode::Diatonics);
    // 19 makes the second answer the twentieth, so the dialog comes at its end.
    game.SetInteractiveModeRounds(19);
    // In Ionian only 1 of the two selected degrees belongs to the mode, so the draw has bound 1.
    random.Expect(1, 0);
    ASSERT_TRUE(AdvanceUntilAsked());
    AnswerCircle(0);
    AdvanceMs(100);
    game.SetScaleMode(ScaleMode::Aeolian);
    // In Aeolian ♭3 belongs to the mode as well, so the bound is 2 and value 1 asks ♭3, whose
    // numeral there is III.
    random.Expect(2, 1);
    ASSERT_TRUE(AdvanceUntilAsked());
    AnswerCircle(9);
    AdvanceMs(3000);

    ASSERT_EQ(dialogs.size(), 1u);
    const auto& stats = *dialogs[0]->ModeStats();
    ASSERT_EQ(stats.Stats().size(), 2u);
    EXPECT_EQ(stats.Stats()[0].first, "I");
    EXPECT_EQ(stats.Stats()[1].first, "III");
    EXPECT_EQ(stats.NumeralScaleMode(), ScaleMode::Aeolian);
}

TEST_F(InteractiveLoopTest, OnlyTheFirstAnswerOfTheRightKindGivenWhileTheQuestionWaitsCounts)
{
    SelectDegrees({"5"});
    random.Expect(1, 0);
    Play(GameMode::Interactive);
    // 3200 ms falls inside the question note, which sounds from 3000 to 3500 ms.
    AdvanceMs(3200);

    // While the question sounds nothing waits: neither an answer nor Repeat does anything.
    AnswerCircle(1);
    game.TryRepeatQuizAsync().Detach(tasks);
    AdvanceMs(300);
    ASSERT_EQ(game.PendingQuizDegree(), "5");
    // A chord-quality answer is the wrong kind for this game and is ignored.
    AnswerQuality(ChordQuality::Major);
    AdvanceMs(60'000);
    EXPECT_EQ(game.AnswerState(), AnswerState::Neutral) << "the wait has no time limit";

    // Repeat replays the question hidden while it waits.
    driver.Clear();
    const auto repeatAt = NowMs();
    game.TryRepeatQuizAsync().Detach(tasks);
    AdvanceMs(600);
    EXPECT_EQ(SoundTrace(repeatAt), "0 PlayNote 67 | 500 ReleaseNote 67");
    EXPECT_EQ(game.GameResponse(), nullptr);

    // The first circle answer, 2, is wrong and ends the wait; the right answer 1 given just after
    // it is not counted.
    AnswerCircle(2);
    AnswerCircle(1);
    scheduler.RunUntilIdle();
    EXPECT_EQ(game.AnswerState(), AnswerState::Incorrect);
    EXPECT_FALSE(game.PendingQuizDegree());
}

TEST_F(InteractiveLoopTest, RoundTwentyRequestsTheStatisticsOnceThenTheGameEnds)
{
    struct Row
    {
        std::string name;
        GameMode mode;
        bool withHandler;
        GameMode statsMode;
    };
    const Row rows[] = {
        {"Interactive", GameMode::Interactive, true, GameMode::Interactive},
        {"Diatonics", GameMode::Diatonics, true, GameMode::Interactive},
        {"ChordQuality", GameMode::ChordQuality, true, GameMode::ChordQuality},
        {"Interactive without a handler", GameMode::Interactive, false, GameMode::Interactive},
    };
    SelectDegrees({"5"});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        dialogs.clear();
        roundsAtDialog.clear();
        const auto lines = console.Lines().size();
        // Without a listener the twentieth round raises no dialog; ListenForDialogs restores it
        // once the row is checked.
        if (!row.withHandler)
            dialogListener.Reset();
        const bool chords = row.mode == GameMode::ChordQuality;
        Play(row.mode);

        for (int round = 1; round <= 20; ++round) {
            // The chord game draws from the two default qualities, the others from the one
            // selected degree.
            random.Expect(chords ? 2 : 1, 0);
            ASSERT_TRUE(AdvanceUntilAsked()) << "round " << round;
            EXPECT_EQ(chords ? game.ChordQualityModeRounds() : game.InteractiveModeRounds(), round);
            // Every third answer wrong.
            const bool right = round % 3 != 0;
            if (chords)
                AnswerQuality(right ? ChordQuality::Major : ChordQuality::Minor);
            else
                AnswerCircle(right ? 1 : 0);
            // The twentieth answer skips the 100 ms check, since the dialog is expected after it.
            if (round == 20)
                break;
            AdvanceMs(100);
            EXPECT_TRUE(dialogs.empty());
        }
        // Long enough for the last round's feedback and the end of the game.
        AdvanceMs(5000);

        ExpectIdle();
        if (chords) {
            EXPECT_EQ(driver.SoundingKeys().size(), 3u) << "the last chord rings on";
            driver.StopNotes();
        }
        EXPECT_TRUE(driver.SoundingKeys().empty());
        if (!row.withHandler) {
            EXPECT_TRUE(dialogs.empty());
            ListenForDialogs();
        } else {
            ASSERT_EQ(dialogs.size(), 1u);
            EXPECT_EQ(dialogs[0]->ModeStats()->Mode(), row.statsMode);
            EXPECT_EQ(AnswerCount(*dialogs[0]->ModeStats()), 20);
            // The fixture captures the round count and the playing state at the moment the dialog
            // arrives.
            EXPECT_EQ(roundsAtDialog[0], chords ? 120 : 2001);
            EXPECT_TRUE(playingAtDialog) << "the request comes before the game ends";
        }
        // Each game that ends adds exactly one console line, with or without a handler.
        EXPECT_EQ(console.Lines().size(), lines + 1);
        EXPECT_TRUE(random.Exhausted());
    }
}

TEST_F(InteractiveLoopTest, StoppingInRoundNineteenRaisesNothing)
{
    SelectDegrees({"5"});
    Play(GameMode::Interactive);
    for (int round = 1; round <= 19; ++round) {
        random.Expect(1, 0);
        ASSERT_TRUE(AdvanceUntilAsked());
        // The nineteenth question is left unanswered, so Stop ends the game before a twentieth
        // answer can raise the dialog.
        if (round < 19)
            AnswerCircle(1);
    }

    game.Stop();
    AdvanceMs(60'000);

    EXPECT_TRUE(dialogs.empty());
    ExpectIdle();
    EXPECT_TRUE(driver.SoundingKeys().empty());
}

TEST_F(InteractiveLoopTest, HandlerThatStartsTheNextGameLeavesItToRun)
{
    SelectDegrees({"5"});
    // Toggling twice inside the handler stops the game that raised the dialog and starts a new
    // one.
    auto restart = game.SubscribeDialogNeeded([this](const DialogRequestedEventArgs&) {
        game.TogglePlay().Detach(tasks);
        game.TogglePlay().Detach(tasks);
    });
    Play(GameMode::Interactive);
    game.SetInteractiveModeRounds(20);
    random.Expect(1, 0);
    ASSERT_TRUE(AdvanceUntilAsked());
    AnswerCircle(1);
    AdvanceMs(1500);

    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(game.IsPlaying());
    EXPECT_EQ(game.InteractiveModeRounds(), 1) << "the new game's counter";
    EXPECT_FALSE(game.GameCancellation()->IsCancellationRequested());
    // Only the stopped game's cancellation line appears, and the new game's token has not been
    // cancelled.
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{kCanceled}));

    // And the new game plays its own first round.
    random.Expect(1, 0);
    ASSERT_TRUE(AdvanceUntilAsked());
    EXPECT_EQ(game.PendingQuizDegree(), "5");
}

TEST_F(InteractiveLoopTest, NothingToAskEndsTheLoopAndTheGamePlaysOnUntilStop)
{
    struct Row
    {
        std::string name;
        GameMode mode;
        std::vector<std::string> selected;
    };
    const Row rows[] = {
        {"Interactive, no degree selected", GameMode::Interactive, {}},
        {"Diatonics, none of the mode's degrees", GameMode::Diatonics, {"\u266D2", "#4"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Selection by label; in the Diatonics row neither label belongs to the mode, so nothing
        // can be asked.
        for (const auto& item : *degrees)
            item->SetIsSelected(std::find(row.selected.begin(), row.selected.end(), item->Label())
                != row.selected.end());
        driver.Clear();
        const auto start = NowMs();
        Play(row.mode);
        AdvanceMs(3000);
        // With no question waiting this answer is ignored, and selecting degrees afterwards does
        // not start the loop again.
        AnswerCircle(5);
        SelectDegrees({"1", "5"});
        AdvanceMs(60'000);

        EXPECT_EQ(SoundTrace(start), kCadence) << "no question sounds";
        EXPECT_TRUE(game.IsPlaying());
        EXPECT_TRUE(driver.Drone());
        EXPECT_EQ(game.AnswerState(), AnswerState::Neutral);
        EXPECT_EQ(game.InteractiveModeRounds(), 1);
        EXPECT_FALSE(game.PendingQuizDegree());
        EXPECT_TRUE(console.Lines().empty());

        // Stops the game that was still playing, with its drone, after the loop had ended.
        game.TogglePlay().Detach(tasks);
        ExpectIdle();
        EXPECT_TRUE(console.Lines().empty()) << "the loop had ended without failure";
        EXPECT_TRUE(dialogs.empty());
    }
}

TEST_F(InteractiveLoopTest, StopDuringAReplayReleasesItsNoteAndClearsTheAnswer)
{
    SelectDegrees({"5"});
    random.Expect(1, 0);
    Play(GameMode::Interactive);
    ASSERT_TRUE(AdvanceUntilAsked());
    // 0 is wrong for 5, so the replays start at 400 ms, and at 500 ms the first replayed note is
    // sounding.
    AnswerCircle(0);
    AdvanceMs(500);
    ASSERT_EQ(driver.SoundingKeys().size(), 1u);
    ASSERT_NE(game.GameResponse(), nullptr);
    driver.Clear();
    const auto stoppedAt = NowMs();

    // Stop must release the replayed note at once, or it would keep sounding after the game is
    // gone.
    game.Stop();

    EXPECT_EQ(SoundTrace(stoppedAt), "0 ReleaseNote 67");
    ExpectIdle();
    EXPECT_TRUE(driver.SoundingKeys().empty());
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{kCanceled}));
    AdvanceMs(10'000);
    EXPECT_EQ(SoundTrace(stoppedAt), "0 ReleaseNote 67") << "nothing of the stopped game sounds";
}

TEST_F(InteractiveLoopTest, AnswerOutsideTheCircleEndsTheGameWithOneLine)
{
    SelectDegrees({"5"});
    random.Expect(1, 0);
    Play(GameMode::Interactive);
    ASSERT_TRUE(AdvanceUntilAsked());

    // 12 lies past 11, the highest position answered above, and ends the game with the
    // out-of-bounds message as its only console line.
    AnswerCircle(12);
    scheduler.RunUntilIdle();

    EXPECT_EQ(
        console.Lines(), (std::vector<std::string>{"Index was outside the bounds of the array."}));
    ExpectIdle();
}

} // namespace
} // namespace Sorvane::Testing
