/*
 * Checks the Melody mode's loop from start to finish. Scripted draws fix the melody, and virtual
 * time plays it after the cadence. Circle answers fill the melody bar slot by slot, and a wrong
 * melody is marked and then replayed with the right degrees set in. The constructor makes every
 * melody three notes long, ScriptMelody queues the draws the generator takes, and SetGap sets how
 * long each note lasts. GameTimeline records each property change with its time, so a test reads
 * what happened from a chosen moment on.
 */
#include "Support/GameFixture.h"
#include "Support/GameTimeline.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Sorvane::Testing {
namespace {

class MelodyLoopTest : public GameFixture
{
protected:
    MelodyLoopTest()
    {
        // Three notes per melody for every test here, set before any game starts.
        auto settings = Settings(GameMode::Melody);
        settings.MelodyNoteCount = 3;
        game.ApplySettings(settings);
    }

    // The draws that make the melody generator give these labels, with every degree selected:
    // the first note drawn among the allowed, then each next one drawn again among them.
    void ScriptMelody(std::initializer_list<std::string_view> labels)
    {
        bool first = true;
        for (const auto label : labels) {
            // Each note after the first takes a draw out of 100 before its degree draw, answered
            // with 95.
            if (!first)
                random.Expect(100, 95);
            // The degree draw out of 12 is answered with the label's chromatic index.
            random.Expect(12, MusicTheory::IndexOf(MusicTheory::ChromaticDegrees, label));
            first = false;
        }
    }

    void SetGap(std::int32_t seconds)
    {
        auto settings = game.Settings();
        // In seconds, so each melody note lasts gap × 1000 ms, as the traces show.
        settings.MelodyNoteGap = seconds;
        game.ApplySettings(settings);
    }

    GameTimeline timeline{game};
};

// Melody "1", "5", "3" played from 3000 ms (after the cadence and a second), answered 100 ms
// apart once it has ended; the timelines are timed from the end of the melody.
TEST_F(MelodyLoopTest, AnswersFillTheBarAndAWrongMelodyIsRevealedNoteByNote)
{
    struct Row
    {
        std::string name;
        std::int32_t gap;
        // Circle indices answered in turn, one per slot.
        std::vector<std::int32_t> answers;
        // Timed from the first note.
        std::string melody;
        // Timed from the end of the melody, like the timelines.
        std::string reveal;
        std::vector<std::string> states;
        std::vector<std::string> bars;
        std::vector<std::string> shown;
        // Milliseconds after the melody's end at which the bar empties and the answer goes back to
        // Neutral.
        std::int64_t nextRoundAt;
    };
    // Circle index 0 is "1", 1 is "5", 4 is "3" and 11 is "4", so answering {0, 11, 4} puts "4" in
    // slot 1. A right melody shows Correct at 300 and ends at 1300. A wrong one is marked at 300,
    // and from 600 each slot is replayed for 1000 ms with 500 ms between, its right degree set
    // into the bar and its index revealed as it sounds. The round ends 500 ms after the last
    // release, at 4600 + 500 = 5100.
    const Row rows[] = {
        {"right melody", 1, {0, 1, 4},
            "0 PlayNote 60 | 1000 ReleaseNote 60 | 1000 PlayNote 67 | 2000 ReleaseNote 67 | "
            "2000 PlayNote 64 | 3000 ReleaseNote 64",
            "", {"300 Correct", "1300 Neutral"},
            {"100 {0:1} wrong[]", "200 {0:1,1:5} wrong[]", "300 {0:1,1:5,2:3} wrong[]",
                "1300 {} wrong[]"},
            {}, 1300},
        {"notes last the gap setting", 3, {0, 1, 4},
            "0 PlayNote 60 | 3000 ReleaseNote 60 | 3000 PlayNote 67 | 6000 ReleaseNote 67 | "
            "6000 PlayNote 64 | 9000 ReleaseNote 64",
            "", {"300 Correct", "1300 Neutral"},
            {"100 {0:1} wrong[]", "200 {0:1,1:5} wrong[]", "300 {0:1,1:5,2:3} wrong[]",
                "1300 {} wrong[]"},
            {}, 1300},
        {"one wrong slot", 1, {0, 11, 4},
            "0 PlayNote 60 | 1000 ReleaseNote 60 | 1000 PlayNote 67 | 2000 ReleaseNote 67 | "
            "2000 PlayNote 64 | 3000 ReleaseNote 64",
            "600 PlayNote 60 | 1600 ReleaseNote 60 | 2100 PlayNote 67 | 3100 ReleaseNote 67 | "
            "3600 PlayNote 64 | 4600 ReleaseNote 64",
            {"300 Incorrect", "5100 Neutral"},
            {"100 {0:1} wrong[]", "200 {0:1,1:4} wrong[]", "300 {0:1,1:4,2:3} wrong[]",
                "300 {0:1,1:4,2:3} wrong[1]", "600 {0:1,1:4,2:3} wrong[1]",
                "2100 {0:1,1:5,2:3} wrong[1]", "3600 {0:1,1:5,2:3} wrong[1]", "5100 {} wrong[]"},
            {"600 0", "1600 none", "2100 1", "3100 none", "3600 4", "4600 none"}, 5100},
        {"first and last slots wrong", 1, {4, 1, 0},
            "0 PlayNote 60 | 1000 ReleaseNote 60 | 1000 PlayNote 67 | 2000 ReleaseNote 67 | "
            "2000 PlayNote 64 | 3000 ReleaseNote 64",
            "600 PlayNote 60 | 1600 ReleaseNote 60 | 2100 PlayNote 67 | 3100 ReleaseNote 67 | "
            "3600 PlayNote 64 | 4600 ReleaseNote 64",
            {"300 Incorrect", "5100 Neutral"},
            {"100 {0:3} wrong[]", "200 {0:3,1:5} wrong[]", "300 {0:3,1:5,2:1} wrong[]",
                "300 {0:3,1:5,2:1} wrong[0,2]", "600 {0:1,1:5,2:1} wrong[0,2]",
                "2100 {0:1,1:5,2:1} wrong[0,2]", "3600 {0:1,1:5,2:3} wrong[0,2]",
                "5100 {} wrong[]"},
            {"600 0", "1600 none", "2100 1", "3100 none", "3600 4", "4600 none"}, 5100},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SetGap(row.gap);
        // The same melody for every row: "1", "5", "3", which are keys 60, 67 and 64 over C.
        ScriptMelody({"1", "5", "3"});
        const auto start = NowMs();
        const auto barBefore = game.MelodyBarState();
        Play(GameMode::Melody);
        EXPECT_NE(game.MelodyBarState(), barBefore) << "the bar clears as the round begins";
        EXPECT_TRUE(game.MelodyBarState()->Entries()->empty());
        AdvanceMs(2500);
        driver.Clear();
        // The cadence takes 2000 ms and one more second passes before the melody. With a gap of 3
        // the end falls at start + 3000 + 9000.
        const auto melodyEnd = start + 3000 + 3 * row.gap * 1000;
        // One ms short of the end, the melody is still not offered for a replay.
        AdvanceMs(melodyEnd - NowMs() - 1);
        EXPECT_FALSE(game.CurrentMelody()) << "nothing to replay while the melody sounds";
        AdvanceMs(1);
        ASSERT_TRUE(random.Exhausted());
        EXPECT_EQ(SoundTrace(start + 3000), row.melody);
        EXPECT_EQ(game.CurrentMelody(), (std::vector<std::string>{"1", "5", "3"}));
        driver.Clear();

        for (const auto answer : row.answers) {
            // Answers come 100 ms apart, each followed by running the scheduler so the loop takes
            // it in.
            AdvanceMs(100);
            AnswerCircle(answer);
            scheduler.RunUntilIdle();
        }
        EXPECT_FALSE(game.CurrentMelody());
        // Now 300 ms after the end, so this lands 500 ms past nextRoundAt, e.g. 1800 ms after the
        // end for a right melody.
        AdvanceMs(row.nextRoundAt + 500 - 300);

        EXPECT_EQ(SoundTrace(melodyEnd), row.reveal);
        EXPECT_EQ(timeline.Of("AnswerState", melodyEnd), row.states);
        EXPECT_EQ(timeline.Of("MelodyBarState", melodyEnd), row.bars);
        EXPECT_EQ(timeline.Of("GameResponse", melodyEnd), row.shown);
        EXPECT_TRUE(driver.SoundingKeys().empty());
        game.Stop();
    }
}

TEST_F(MelodyLoopTest, EveryChangePublishesANewStateOverTheRoundsOneMap)
{
    std::vector<std::shared_ptr<const MelodyBarState>> published;
    // Keeps every bar state the game publishes, in order.
    auto changed = game.SubscribePropertyChanged(
        [&](const ObservableObject&, const PropertyChangedEventArgs& e) {
            if (e.PropertyName == "MelodyBarState")
                published.push_back(game.MelodyBarState());
        });
    ScriptMelody({"1", "5", "3"});
    Play(GameMode::Melody);
    // The melody ends at 6000 ms: 2000 of cadence, one second, then three one-second notes.
    AdvanceMs(6000);
    for (const auto answer : {0, 11, 4}) {
        AnswerCircle(answer);
        AdvanceMs(100);
    }
    AdvanceMs(5000);

    // The round's empty state, three answers, the marking, three reveals, the next round's state.
    ASSERT_EQ(published.size(), 9u);
    std::set<const MelodyBarState*> objects;
    // Entries is compared as a pointer, so all eight states of the round must point at one map.
    for (std::size_t i = 0; i < 8; ++i) {
        objects.insert(published[i].get());
        EXPECT_EQ(published[i]->Entries(), published[0]->Entries()) << "state " << i;
    }
    EXPECT_EQ(objects.size(), 8u) << "a new object each time";
    EXPECT_NE(published[8]->Entries(), published[0]->Entries()) << "a new round, a new map";
    // The marking and the three reveals share one list of wrong slots.
    for (std::size_t i = 5; i < 8; ++i)
        EXPECT_EQ(published[i]->WrongIndices(), published[4]->WrongIndices());
    // Only slot 1, answered with 11 ("4" instead of "5"), is wrong.
    EXPECT_EQ(*published[4]->WrongIndices(), (std::vector<std::int32_t>{1}));
    EXPECT_TRUE(published[8]->Entries()->empty());
}

TEST_F(MelodyLoopTest, RepeatReplaysTheMelodyWhileTheSlotsWaitAndTheRoundTakesItsCount)
{
    ScriptMelody({"1", "5", "3"});
    Play(GameMode::Melody);
    AdvanceMs(6000);
    AnswerCircle(0);
    scheduler.RunUntilIdle();
    auto settings = game.Settings();
    settings.MelodyNoteCount = 1;
    // Cut to one note while the round still has two slots to fill.
    game.ApplySettings(settings);

    driver.Clear();
    const auto repeatAt = NowMs();
    // Replays the three notes at one second each without touching the slots.
    game.TryRepeatQuizAsync().Detach(tasks);
    AdvanceMs(3500);
    EXPECT_EQ(SoundTrace(repeatAt),
        "0 PlayNote 60 | 1000 ReleaseNote 60 | 1000 PlayNote 67 | 2000 ReleaseNote 67 | "
        "2000 PlayNote 64 | 3000 ReleaseNote 64");
    EXPECT_EQ(game.AnswerState(), AnswerState::Neutral) << "the slots still wait";

    AnswerCircle(1);
    scheduler.RunUntilIdle();
    // The round keeps the count it started with and still waits for its third slot.
    EXPECT_EQ(game.AnswerState(), AnswerState::Neutral) << "a shorter count does not cut it";
    AnswerCircle(4);
    scheduler.RunUntilIdle();
    EXPECT_EQ(game.AnswerState(), AnswerState::Correct);
    game.Stop();
}

TEST_F(MelodyLoopTest, NoDegreeSelectedEndsTheLoopAndTheGamePlaysOnUntilStop)
{
    // With no degree to draw, the loop ends after the cadence without a failure.
    SelectDegrees({});
    const auto start = NowMs();
    Play(GameMode::Melody);
    AdvanceMs(3000);
    AnswerCircle(0);
    // Selecting a degree later does not bring the ended loop back.
    SelectDegrees({"1"});
    AdvanceMs(60'000);

    // Only the cadence sounded, yet the drone stays on and the game keeps playing.
    EXPECT_EQ(SoundTrace(start),
        "0 PlayNote 60 | 500 ReleaseNote 60 | 500 PlayNote 65 | 1000 ReleaseNote 65 | "
        "1000 PlayNote 67 | 1500 ReleaseNote 67 | 1500 PlayNote 60 | 2000 ReleaseNote 60");
    EXPECT_TRUE(game.IsPlaying());
    EXPECT_TRUE(driver.Drone());
    EXPECT_TRUE(game.MelodyBarState()->Entries()->empty());
    EXPECT_FALSE(game.CurrentMelody());

    game.TogglePlay().Detach(tasks);
    EXPECT_FALSE(game.IsPlaying());
    EXPECT_TRUE(console.Lines().empty()) << "the loop had ended without failure";
}

} // namespace
} // namespace Sorvane::Testing
