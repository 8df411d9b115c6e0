/*
 * Checks the single steps a game's loop is built from: the cadence, the tonic and octave draws,
 * scale notes and chords, random and quiz degrees, and replays through TryRepeatQuizAsync. Each
 * step is called directly on a game started with a loop that only waits. GameRoundsTest logs every
 * GameResponse change as the virtual ms since PlayQuietly, the index revealed or none, and the
 * driver call count at that moment, which shows whether a reveal came before a key was pressed or
 * after it was released. FailedWithCancellation tells a task that ended by OperationCanceled apart
 * from one still running or ending otherwise.
 */
#include "Support/GameFixture.h"

#include "Platform/OperationCanceled.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Sorvane::Testing {
namespace {

using namespace std::chrono_literals;

class GameRoundsTest : public GameFixture
{
protected:
    // Every mode here gets a loop that only waits, and every change of the revealed answer is
    // logged into shown.
    GameRoundsTest()
    {
        UseWaitingLoop();
        shown_ = game.SubscribePropertyChanged(
            [this](const ObservableObject&, const PropertyChangedEventArgs& e) {
                if (e.PropertyName != "GameResponse")
                    return;
                // A null or non-circle response logs as "none".
                const auto* circle =
                    dynamic_cast<const CircleIndexResponse*>(game.GameResponse().get());
                // Entries read like "500 none after 2 calls".
                shown.push_back(std::to_string(NowMs() - since) + " "
                    + (circle ? std::to_string(circle->Index()) : std::string("none")) + " after "
                    + std::to_string(driver.Calls().size()) + " calls");
            });
    }

    // A running game of the mode whose loop waits quietly, from the tonic, scale mode and octave
    // given, with the driver's log and the revealed answers cleared.
    void PlayQuietly(
        GameMode mode, ScaleMode scaleMode = ScaleMode::Ionian, std::int32_t octave = 4)
    {
        // Stops a game left from an earlier row, so Play starts anew with these settings.
        if (game.IsPlaying())
            game.Stop();
        game.SetTonic(Key::C);
        game.SetScaleMode(scaleMode);
        game.SetOctave(octave);
        Play(mode);
        driver.Clear();
        shown.clear();
        // Times in shown and in SoundTrace(since) count from here.
        since = NowMs();
    }

    template <typename T>
    static bool FailedWithCancellation(Task<T>& task)
    {
        // A task still running counts as not cancelled.
        if (!task.IsCompleted())
            return false;
        try {
            task.Result();
        } catch (const OperationCanceled&) {
            return true;
        } catch (...) { }
        return false;
    }

    // When the revealed answer changed (virtual ms since the game was started), to which index,
    // and how many driver calls had been made by then.
    std::vector<std::string> shown;
    std::int64_t since = 0;

private:
    // Kept as a member, so the handler stays subscribed as long as the fixture lives.
    Subscription shown_;
};

TEST_F(GameRoundsTest, CadenceIsFourSingleNotesEachRevealedWhileItSounds)
{
    for (const auto mode : {GameMode::Interactive, GameMode::Diatonics}) {
        PlayQuietly(mode);

        auto cadence = game.MaybePlayCadence();
        AdvanceMs(1999);
        EXPECT_FALSE(game.CadencePlayed()) << "only a cadence played to its end counts";
        AdvanceMs(1);

        ASSERT_TRUE(cadence.IsCompleted());
        EXPECT_TRUE(game.CadencePlayed());
        EXPECT_EQ(SoundTrace(since),
            "0 PlayNote 60 | 500 ReleaseNote 60 | 500 PlayNote 65 | 1000 ReleaseNote 65 | "
            "1000 PlayNote 67 | 1500 ReleaseNote 67 | 1500 PlayNote 60 | 2000 ReleaseNote 60")
            << ToString(mode);
        // Each note is revealed before its PlayNote and cleared after its release. At 500 the
        // clearing follows call 2, the release of 60, and the reveal of 11 comes before call 3.
        // Indices 0, 11, 1, 0 are "1", "4", "5", "1" on the circle.
        EXPECT_EQ(shown,
            (std::vector<std::string>{"0 0 after 0 calls", "500 none after 2 calls",
                "500 11 after 2 calls", "1000 none after 4 calls", "1000 1 after 4 calls",
                "1500 none after 6 calls", "1500 0 after 6 calls", "2000 none after 8 calls"}))
            << ToString(mode);

        driver.Clear();
        // With the flag set, a second call completes at once and sounds nothing.
        auto again = game.MaybePlayCadence();
        EXPECT_TRUE(again.IsCompleted());
        EXPECT_EQ(driver.Trace(), "") << "played once per tonic";
    }
}

TEST_F(GameRoundsTest, CadenceCutShortReleasesItsNoteAndIsPlayedAgain)
{
    PlayQuietly(GameMode::Interactive);
    auto cadence = game.PlayCadence();
    AdvanceMs(1200);

    // At 1200 ms, during the third note, 67.
    game.Stop();

    EXPECT_TRUE(FailedWithCancellation(cadence));
    // A cut cadence leaves the flag clear, so the next MaybePlayCadence plays it again.
    EXPECT_FALSE(game.CadencePlayed());
    EXPECT_EQ(SoundTrace(),
        "0 PlayNote 60 | 500 ReleaseNote 60 | 500 PlayNote 65 | 1000 ReleaseNote 65 | "
        "1000 PlayNote 67 | 1200 ReleaseNote 67");
}

TEST_F(GameRoundsTest, TonicChangeBringsTheCadenceBackWhenTheSettingAsks)
{
    struct Row
    {
        std::string name;
        bool randomTonic;
        bool cadenceOnKeyChange;
        std::optional<Key> userTonic;
        std::optional<int> draw;
        Key tonicAfter;
        bool cadencePlayedAfter;
    };
    // A tonic that differs from the last one, whether set by the user or drawn, clears the cadence
    // flag only when PlayCadenceOnKeyChange is on. The draw out of 12 counts from C, so 2 gives D,
    // while 0 keeps C and changes nothing.
    const Row rows[] = {
        {"user changed it, setting on", false, true, Key::E, std::nullopt, Key::E, false},
        {"user changed it, setting off", false, false, Key::E, std::nullopt, Key::E, true},
        {"drawn a new one", true, true, std::nullopt, 2, Key::D, false},
        {"drawn the same one", true, true, std::nullopt, 0, Key::C, true},
        {"nothing changed", false, true, std::nullopt, std::nullopt, Key::C, true},
    };
    for (const auto& row : rows) {
        auto settings = Settings(GameMode::Interactive);
        settings.RandomTonic = row.randomTonic;
        settings.PlayCadenceOnKeyChange = row.cadenceOnKeyChange;
        game.SetTonic(Key::C);
        // Default settings with C, so MaybeChangeTonic records C as the last tonic before the row
        // begins.
        game.ApplySettings(Settings(GameMode::Interactive));
        game.MaybeChangeTonic();
        game.ApplySettings(settings);
        // Marks the cadence played, so the check shows whether the change clears it.
        probe.SetCadencePlayed(true);
        if (row.userTonic)
            game.SetTonic(*row.userTonic);
        if (row.draw)
            random.Expect(12, *row.draw);

        game.MaybeChangeTonic();

        EXPECT_EQ(game.Tonic(), row.tonicAfter) << row.name;
        EXPECT_EQ(game.LastTonic(), row.tonicAfter) << row.name;
        EXPECT_EQ(game.CadencePlayed(), row.cadencePlayedAfter) << row.name;
        // Every scripted draw, as in the random rows, was taken.
        EXPECT_TRUE(random.Exhausted()) << row.name;
    }
}

TEST_F(GameRoundsTest, OctaveIsDrawnOnlyWhenTheSettingAsks)
{
    // Without RandomOctave nothing is drawn and 4 stays.
    game.MaybeChangeOctave();
    EXPECT_EQ(game.Octave(), 4);

    auto settings = Settings(GameMode::Interactive);
    settings.RandomOctave = true;
    game.ApplySettings(settings);
    // A draw out of 3 picks octave 3, 4 or 5, so 2 gives 5 and 0 gives 3.
    random.Expect(3, 2);
    game.MaybeChangeOctave();
    EXPECT_EQ(game.Octave(), 5);
    random.Expect(3, 0);
    game.MaybeChangeOctave();
    EXPECT_EQ(game.Octave(), 3);
}

TEST_F(GameRoundsTest, DrawOutsideTheListFailsRatherThanReadingPastIt)
{
    auto settings = Settings(GameMode::Interactive);
    settings.RandomOctave = true;
    game.ApplySettings(settings);
    PlayQuietly(GameMode::Interactive);

    // Index 3 lies past the three octaves, so the call throws and the octave stays 4.
    random.Expect(3, 3);
    EXPECT_THROW(game.MaybeChangeOctave(), std::out_of_range);
    EXPECT_EQ(game.Octave(), 4);

    // A negative draw over two labels fails in the task before any sound or reveal.
    random.Expect(2, -1);
    auto degree = game.PlayRandomDegree({"1", "5"}, Game::kShown);
    ASSERT_TRUE(degree.IsCompleted());
    EXPECT_THROW(degree.Result(), std::out_of_range);
    EXPECT_EQ(driver.Trace(), "");
    EXPECT_TRUE(shown.empty());
}

TEST_F(GameRoundsTest, ScaleNoteSoundsTheRightKeysAndReleasesExactlyThose)
{
    struct Row
    {
        std::string name;
        GameMode mode;
        std::string label;
        std::int32_t gameOctave;
        std::int32_t octaveArgument;
        bool singleNote;
        std::string trace;
    };
    // In C Ionian at octave 4, "2" is key 62 and its triad is 62, 65, 69. Flat 2 has no triad in
    // the mode, so it plays the single note 61. An octave argument of -1 takes the game's octave
    // (3 gives 50), while 5 gives 74. Each chord tone is placed in the given octave on its own:
    // "5" at octave 3 gives 55, 59 and then 50, below the root.
    const Row rows[] = {
        {"triad in Diatonics", GameMode::Diatonics, "2", 4, -1, false,
            "0 PlayChord 62 65 69 | 500 ReleaseChord 62 65 69"},
        {"single note in Diatonics", GameMode::Diatonics, "2", 4, -1, true,
            "0 PlayNote 62 | 500 ReleaseNote 62"},
        {"degree without a triad in the mode", GameMode::Diatonics, "\u266D2", 4, -1, false,
            "0 PlayNote 61 | 500 ReleaseNote 61"},
        {"note in Interactive", GameMode::Interactive, "2", 4, -1, false,
            "0 PlayNote 62 | 500 ReleaseNote 62"},
        {"current octave", GameMode::Interactive, "2", 3, -1, false,
            "0 PlayNote 50 | 500 ReleaseNote 50"},
        {"explicit octave", GameMode::Interactive, "2", 3, 5, false,
            "0 PlayNote 74 | 500 ReleaseNote 74"},
        {"explicit octave in Diatonics", GameMode::Diatonics, "5", 5, 3, false,
            "0 PlayChord 55 59 50 | 500 ReleaseChord 55 59 50"},
    };
    for (const auto& row : rows) {
        PlayQuietly(row.mode, ScaleMode::Ionian, row.gameOctave);

        auto note = game.PlayScaleNote(
            row.label, Game::kHidden, 500, row.octaveArgument, row.singleNote, Game::kRunningGame);
        // What sounded is what is released, whatever changes while it sounds.
        game.SetTonic(Key::A);
        game.SetScaleMode(ScaleMode::Phrygian);
        game.SetOctave(2);
        // The release matches what sounded, not the new tonic, mode or octave.
        AdvanceMs(500);

        ASSERT_TRUE(note.IsCompleted()) << row.name;
        EXPECT_NO_THROW(note.Result()) << row.name;
        EXPECT_EQ(SoundTrace(since), row.trace) << row.name;
        EXPECT_TRUE(driver.SoundingKeys().empty()) << row.name;
        EXPECT_TRUE(shown.empty()) << row.name << ": hidden";
    }
}

TEST_F(GameRoundsTest, ShownNoteRevealsItsDegreeOnlyWhileItSoundsAndHiddenLeavesTheAnswerAlone)
{
    PlayQuietly(GameMode::Interactive);
    auto shownNote = game.PlayScaleNote(
        "5", Game::kShown, 500, Game::kCurrentOctave, Game::kTriadInDiatonics, Game::kRunningGame);
    AdvanceMs(500);
    ASSERT_TRUE(shownNote.IsCompleted());
    // "5" is circle index 1. It is revealed before the press and cleared after the release, at 2
    // calls.
    EXPECT_EQ(shown, (std::vector<std::string>{"0 1 after 0 calls", "500 none after 2 calls"}));

    const auto revealed = CircleIndexResponse::Create(7);
    game.SetGameResponse(revealed);
    shown.clear();
    auto hiddenNote = game.PlayScaleNote(
        "5", Game::kHidden, 500, Game::kCurrentOctave, Game::kTriadInDiatonics, Game::kRunningGame);
    AdvanceMs(500);
    ASSERT_TRUE(hiddenNote.IsCompleted());
    EXPECT_TRUE(shown.empty());
    // A hidden note neither reveals nor clears, so the answer set before it stays.
    EXPECT_EQ(game.GameResponse(), revealed);
}

TEST_F(GameRoundsTest, CancelledNoteSoundsNothingOrReleasesBeforeItClearsAndFails)
{
    PlayQuietly(GameMode::Interactive);
    const auto own = std::make_shared<CancellationSource>();
    own->Cancel();
    auto preCancelled = game.PlayScaleNote(
        "5", Game::kShown, 500, Game::kCurrentOctave, Game::kTriadInDiatonics, own);
    // It fails without pressing a key, so only the later note shows in the trace.
    EXPECT_TRUE(FailedWithCancellation(preCancelled));

    auto cutShort = game.PlayScaleNote(
        "5", Game::kShown, 500, Game::kCurrentOctave, Game::kTriadInDiatonics, Game::kRunningGame);
    AdvanceMs(200);
    // At 200 ms the game's source is cancelled with the note still down.
    game.Stop();
    EXPECT_TRUE(FailedWithCancellation(cutShort));
    auto afterStop = game.PlayScaleNote(
        "5", Game::kShown, 500, Game::kCurrentOctave, Game::kTriadInDiatonics, Game::kRunningGame);
    // The game's source stays cancelled after Stop, so a new note fails at once.
    EXPECT_TRUE(FailedWithCancellation(afterStop));

    EXPECT_EQ(SoundTrace(), "0 PlayNote 67 | 200 ReleaseNote 67");
    EXPECT_EQ(shown, (std::vector<std::string>{"0 1 after 0 calls", "200 none after 2 calls"}))
        << "released first, then the answer cleared";
}

TEST_F(GameRoundsTest, NoteWithItsOwnSourceObservesThatSourceAlone)
{
    PlayQuietly(GameMode::Interactive);
    const auto own = std::make_shared<CancellationSource>();
    auto note = game.PlayScaleNote(
        "1", Game::kHidden, 1000, Game::kCurrentOctave, Game::kTriadInDiatonics, own);

    // Cancels the game's source, which this note does not watch.
    game.GameCancellation()->Cancel();
    AdvanceMs(300);
    EXPECT_FALSE(note.IsCompleted()) << "the game's source is not this note's";
    // Cancelling its own source ends the note with no time advanced.
    own->Cancel();

    EXPECT_TRUE(FailedWithCancellation(note));
    EXPECT_EQ(SoundTrace(), "0 PlayNote 60 | 300 ReleaseNote 60");
}

TEST_F(GameRoundsTest, RandomDegreeIsDrawnFromTheLabelsGivenAndNoneIsSilent)
{
    PlayQuietly(GameMode::Interactive);
    // An empty list takes no draw and completes at once with "".
    auto none = game.PlayRandomDegree({}, Game::kShown);
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_EQ(none.Result(), "");

    random.Expect(3, 1);
    // Draw 1 of 3 gives "6", key 69 over C at octave 4.
    auto drawn = game.PlayRandomDegree({"1", "6", "\u266D7"}, Game::kShown);
    EXPECT_FALSE(drawn.IsCompleted());
    AdvanceMs(500);
    ASSERT_TRUE(drawn.IsCompleted());
    EXPECT_EQ(drawn.Result(), "6");
    EXPECT_EQ(SoundTrace(), "0 PlayNote 69 | 500 ReleaseNote 69");

    game.Stop();
    // After Stop no draw is taken either time, not even for the empty list.
    auto stopped = game.PlayRandomDegree({"1"}, Game::kShown);
    EXPECT_TRUE(FailedWithCancellation(stopped)) << "checked before anything else";
    auto stoppedEmpty = game.PlayRandomDegree({}, Game::kShown);
    EXPECT_TRUE(FailedWithCancellation(stoppedEmpty));
    EXPECT_TRUE(random.Exhausted());
}

TEST_F(GameRoundsTest, QuizAsksAllowedDegreesAndInDiatonicsOnlyThoseOfTheScaleMode)
{
    SelectDegrees({"1", "5", "\u266D7"});
    PlayQuietly(GameMode::Interactive);
    // Draw 2 of the three selected labels gives flat 7, key 70.
    random.Expect(3, 2);
    auto degree = game.PlayQuiz(Game::kHidden);
    AdvanceMs(500);
    ASSERT_TRUE(degree.IsCompleted());
    EXPECT_EQ(degree.Result(), "\u266D7");
    EXPECT_EQ(SoundTrace(), "0 PlayNote 70 | 500 ReleaseNote 70");

    SelectDegrees({"1", "\u266D3", "3", "6", "\u266D7"});
    PlayQuietly(GameMode::Diatonics, ScaleMode::Dorian);
    // Of the five selected, Dorian holds 1, flat 3, 6 and flat 7 but not 3, so the draw is out of
    // 4. A draw of 1 gives flat 3 and its triad 63, 67, 70.
    random.Expect(4, 1);
    auto triad = game.PlayQuiz(Game::kHidden);
    AdvanceMs(500);
    ASSERT_TRUE(triad.IsCompleted());
    EXPECT_EQ(triad.Result(), "\u266D3");
    EXPECT_EQ(SoundTrace(since), "0 PlayChord 63 67 70 | 500 ReleaseChord 63 67 70");

    SelectDegrees({"\u266D2", "#4"});
    driver.Clear();
    // Neither flat 2 nor #4 is in Dorian, so there is no draw and no sound.
    auto nothing = game.PlayQuiz(Game::kHidden);
    ASSERT_TRUE(nothing.IsCompleted());
    EXPECT_EQ(nothing.Result(), "");
    EXPECT_EQ(driver.Trace(), "");
    EXPECT_TRUE(random.Exhausted());
}

TEST_F(GameRoundsTest, RepeatReplaysWhatTheRunningGameWaitsFor)
{
    using Mode = GameMode;
    const std::string quiz = "0 PlayNote 67 | 500 ReleaseNote 67";
    const std::string melody =
        "0 PlayNote 60 | 1000 ReleaseNote 60 | 1000 PlayNote 67 | 2000 ReleaseNote 67";
    struct Row
    {
        std::string name;
        std::optional<GameMode> active;
        GameMode chosen;
        std::optional<std::string> pending;
        bool melody;
        std::optional<ChordQuality> lastChord;
        std::string trace;
    };
    // A waiting question replays as its 500 ms note, and a melody note by note, each only when the
    // mode in the settings is the one it belongs to. For a chord the running game's mode decides,
    // and the chord is pressed with no release within the 3000 ms: 60 63 67 for Minor, 60 64 67
    // for Major. A waiting question goes before the chord. With no game running, or in Freeplay,
    // Pocketmode or Cycle, nothing replays.
    const Row rows[] = {
        {"no game", std::nullopt, Mode::Interactive, "5", true, ChordQuality::Major, ""},
        {"question waits", Mode::Interactive, Mode::Interactive, "5", false, std::nullopt, quiz},
        {"triad question waits", Mode::Diatonics, Mode::Diatonics, "5", false, std::nullopt,
            "0 PlayChord 67 71 62 | 500 ReleaseChord 67 71 62"},
        {"no question waits yet", Mode::Interactive, Mode::Interactive, std::nullopt, false,
            std::nullopt, ""},
        {"the chosen mode decides, not the running one", Mode::Interactive, Mode::Melody, "5",
            false, std::nullopt, ""},
        {"Interactive chosen during a Melody game", Mode::Melody, Mode::Interactive, std::nullopt,
            true, std::nullopt, ""},
        {"melody waits", Mode::Melody, Mode::Melody, std::nullopt, true, std::nullopt, melody},
        {"no melody waits yet", Mode::Melody, Mode::Melody, std::nullopt, false, std::nullopt, ""},
        {"Freeplay", Mode::Freeplay, Mode::Freeplay, "5", true, ChordQuality::Major, ""},
        {"Pocketmode", Mode::Pocketmode, Mode::Pocketmode, "5", true, ChordQuality::Major, ""},
        {"Cycle", Mode::Cycle, Mode::Cycle, "5", true, ChordQuality::Major, ""},
        {"chord question", Mode::ChordQuality, Mode::ChordQuality, std::nullopt, false,
            ChordQuality::Minor, "0 PlayChord 60 63 67"},
        {"the running mode decides for chords", Mode::ChordQuality, Mode::Interactive, std::nullopt,
            false, ChordQuality::Major, "0 PlayChord 60 64 67"},
        {"ChordQuality chosen during an Interactive game", Mode::Interactive, Mode::ChordQuality,
            std::nullopt, false, ChordQuality::Major, ""},
        {"a waiting question comes before the chord", Mode::ChordQuality, Mode::Interactive, "5",
            false, ChordQuality::Major, quiz},
        {"no chord played yet", Mode::ChordQuality, Mode::ChordQuality, std::nullopt, false,
            std::nullopt, ""},
    };
    for (const auto& row : rows) {
        if (row.active)
            PlayQuietly(*row.active);
        // Applied after the start, so the chosen mode can differ from the running one.
        game.ApplySettings(Settings(row.chosen));
        probe.SetPendingQuizDegree(row.pending);
        if (row.melody)
            probe.SetCurrentMelody(std::vector<std::string>{"1", "5"});
        // Also clears the last chord for rows that give none.
        probe.SetLastChordQuality(row.lastChord);
        driver.Clear();
        const auto start = NowMs();

        auto repeat = game.TryRepeatQuizAsync();
        AdvanceMs(3000);

        ASSERT_TRUE(repeat.IsCompleted()) << row.name;
        EXPECT_NO_THROW(repeat.Result()) << row.name;
        EXPECT_EQ(SoundTrace(start), row.trace) << row.name;
        EXPECT_TRUE(shown.empty()) << row.name << ": a replay is hidden";
        if (game.IsPlaying())
            game.Stop();
        // Clears what the next row might not set itself.
        probe.SetPendingQuizDegree(std::nullopt);
        probe.SetCurrentMelody(std::nullopt);
    }
}

TEST_F(GameRoundsTest, RepeatDuringAMelodyReplayCutsItAndStartsOver)
{
    PlayQuietly(GameMode::Melody);
    probe.SetCurrentMelody(std::vector<std::string>{"1", "5", "3"});
    auto first = game.TryRepeatQuizAsync();
    // At 1300 ms the second note, 67, is down.
    AdvanceMs(1300);

    // A second replay cancels the first and starts over from "1" at the same instant.
    auto second = game.TryRepeatQuizAsync();

    EXPECT_TRUE(FailedWithCancellation(first)) << "the first replay ends at once";
    EXPECT_EQ(SoundTrace(),
        "0 PlayNote 60 | 1000 ReleaseNote 60 | 1000 PlayNote 67 | 1300 ReleaseNote 67 | "
        "1300 PlayNote 60");

    // The gap is read again for every note.
    AdvanceMs(200);
    auto settings = Settings(GameMode::Melody);
    settings.MelodyNoteGap = 2;
    // Set at 1500. The "1" begun at 1300 keeps its 1000 ms and ends at 2300, then "5" and "3" take
    // 2000 ms each and end at 6300.
    game.ApplySettings(settings);
    AdvanceMs(5000);

    // 1300 + 200 + 5000 = 6500, past the 6300 end.
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_NO_THROW(second.Result());
    EXPECT_EQ(SoundTrace(),
        "0 PlayNote 60 | 1000 ReleaseNote 60 | 1000 PlayNote 67 | 1300 ReleaseNote 67 | "
        "1300 PlayNote 60 | 2300 ReleaseNote 60 | 2300 PlayNote 67 | 4300 ReleaseNote 67 | "
        "4300 PlayNote 64 | 6300 ReleaseNote 64");
    EXPECT_TRUE(driver.SoundingKeys().empty());
}

TEST_F(GameRoundsTest, StopEndsAMelodyReplayAtOnce)
{
    PlayQuietly(GameMode::Melody);
    probe.SetCurrentMelody(std::vector<std::string>{"1", "5"});
    auto replay = game.TryRepeatQuizAsync();
    AdvanceMs(400);

    // At 400 ms, during the first note.
    game.Stop();

    EXPECT_TRUE(FailedWithCancellation(replay));
    EXPECT_EQ(SoundTrace(), "0 PlayNote 60 | 400 ReleaseNote 60");
}

} // namespace
} // namespace Sorvane::Testing
