/*
 * Checks how a game starts, stops, fails and takes answers on a GameFixture whose clock is
 * virtual. AdvanceMs moves time so awaited delays and notes finish, driver records each sound call
 * as a timed trace, and console collects the lines a run writes when it ends by cancellation or
 * failure. LoopOverride puts a test coroutine in place of a mode's loop, so BusyRound, FailsAfter
 * and FailsLateAfterStop give runs that sound and wait, fail, or fail after being stopped.
 * ExpectStoppedState lists what a stop resets, and the tests set that against what Stop must leave
 * alone. UserResponseTest runs a loop that keeps asking, to see which answers SetUserResponse lets
 * through.
 */
#include "Support/GameFixture.h"
#include "Support/PropertyLog.h"

#include "Platform/OperationCanceled.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace Sorvane::Testing {
namespace {

using namespace std::chrono_literals;

// Compared whole with console lines; it is the line a run writes when Stop cuts its loop off.
const std::string kCanceled = "The operation was canceled.";

class GameLifecycleTest : public GameFixture
{
protected:
    // A round that has touched every piece of state Stop resets, then sounds a shown "5" for
    // two seconds.
    Task<void> BusyRound()
    {
        game.SetAnswerState(AnswerState::Incorrect);
        game.SetFolkMediaDuration(Duration{5});
        game.SetFolkMediaProgress(Duration{3});
        game.SetInteractiveModeRounds(7);
        game.SetChordQualityModeRounds(9);
        probe.SetPendingQuizDegree("5");
        probe.SetCurrentMelody(std::vector<std::string>{"1", "5"});
        game.SetMelodyBarState(std::make_shared<MelodyBarState>());
        probe.SetCadencePlayed(true);
        probe.SetLastChordQuality(ChordQuality::Minor7);
        // Stop does not replace this slot, and the test after checks that the very same pointer is
        // still pending.
        probe.SetPendingAnswer(Game::AnswerSlot::Create());
        // kShown reveals the degree while it sounds, which is why GameResponse is already set when
        // TogglePlay returns. The stop cuts this 2000 ms note at 700 ms.
        co_await game.PlayScaleNote("5", Game::kShown, 2000, Game::kCurrentOctave,
            Game::kTriadInDiatonics, Game::kRunningGame);
    }

    Task<void> FailsAfter(std::chrono::milliseconds wait, std::string message)
    {
        // Waits on the game's token, so a Stop during the wait ends this run by cancellation
        // before the message is thrown.
        co_await Delay(wait, game.GameCancellation()->Token());
        throw std::runtime_error(message);
    }

    // Swallows the stop and fails only later, as a loop would whose unwinding was held up.
    Task<void> FailsLateAfterStop()
    {
        try {
            // Only a cancellation ends this day-long wait, and catching it hides the stop from
            // whoever awaits the run.
            co_await Delay(24h, game.GameCancellation()->Token());
        } catch (const OperationCanceled&) { }
        // No token here, so nothing cuts this delay. The failure comes 300 ms after the stop, when
        // another game may already be running.
        co_await Delay(300ms);
        throw std::runtime_error("late failure");
    }

    // This is the state every stop must leave, whether a run was going or not. Both sources are
    // cancelled, mode and expected kind cleared, the drone silent, the counters back to 1 rather
    // than 0, nothing pending, an empty bar and nothing revealed.
    void ExpectStoppedState()
    {
        EXPECT_FALSE(game.IsPlaying());
        EXPECT_FALSE(game.ActiveGameMode());
        EXPECT_FALSE(game.ExpectedResponseType());
        EXPECT_FALSE(game.DroneSounding());
        EXPECT_FALSE(driver.Drone());
        EXPECT_TRUE(game.GameCancellation()->IsCancellationRequested());
        EXPECT_TRUE(game.RepeatCancellation()->IsCancellationRequested());
        EXPECT_EQ(game.AnswerState(), AnswerState::Neutral);
        EXPECT_EQ(game.FolkMediaDuration(), Duration::zero());
        EXPECT_EQ(game.FolkMediaProgress(), Duration::zero());
        EXPECT_EQ(game.InteractiveModeRounds(), 1);
        EXPECT_EQ(game.ChordQualityModeRounds(), 1);
        EXPECT_FALSE(game.PendingQuizDegree());
        EXPECT_FALSE(game.CurrentMelody());
        EXPECT_TRUE(game.MelodyBarState()->Entries()->empty());
        EXPECT_TRUE(game.MelodyBarState()->WrongIndices()->empty());
        EXPECT_FALSE(game.CadencePlayed());
        EXPECT_EQ(game.GameResponse(), nullptr);
    }
};

TEST_F(GameLifecycleTest, FreeplayStartsAndPlaysUntilStop)
{
    auto start = game.TogglePlay();

    ASSERT_TRUE(start.IsCompleted()) << "Freeplay has no loop to wait for";
    EXPECT_NO_THROW(start.Result());
    EXPECT_TRUE(game.IsPlaying());
    EXPECT_EQ(game.ActiveGameMode(), GameMode::Freeplay);
    EXPECT_EQ(game.ExpectedResponseType(), typeid(CircleIndexResponse));
    // Only the drone sounds, on key 60 at volume 100, at time 0.
    EXPECT_EQ(driver.Trace(), "0 StartDrone 60 v100");
    // A minute passes with nothing to end it, and Freeplay keeps playing until toggled.
    AdvanceMs(60'000);
    EXPECT_TRUE(game.IsPlaying());

    auto stop = game.TogglePlay();
    ASSERT_TRUE(stop.IsCompleted());
    ExpectStoppedState();
    EXPECT_TRUE(console.Lines().empty()) << "a game that ended without failure writes nothing";
}

TEST_F(GameLifecycleTest, ExpectedKindFollowsTheModeAtStart)
{
    // A loop that only waits keeps each mode active until the Stop that closes its pass.
    UseWaitingLoop();
    for (const auto mode : kAllGameModes) {
        Play(mode);
        EXPECT_EQ(game.ActiveGameMode(), mode);
        EXPECT_EQ(game.ExpectedResponseType(),
            mode == GameMode::ChordQuality ? typeid(ChordQualityResponse)
                                           : typeid(CircleIndexResponse))
            << ToString(mode);
        // ChordQuality is the one mode here that plays without a drone.
        EXPECT_EQ(game.GameModeNeedsDrone(), mode != GameMode::ChordQuality);
        game.Stop();
    }
}

TEST_F(GameLifecycleTest, StopMidWaitReleasesAtOnceAndResetsEverything)
{
    // Every run is BusyRound, whatever the mode.
    game.LoopOverride = [this](GameMode) { return BusyRound(); };
    game.SetTonic(Key::D);
    game.SetScaleMode(ScaleMode::Dorian);
    game.SetOctave(3);
    game.SetDroneVolume(80);
    game.SetPlaybackSpeed(2.0f);
    AnswerCircle(4);
    // Set before the start, and Stop has to leave this answer in place.
    const auto answer = game.UserResponse();
    auto start = game.TogglePlay();
    // Read after TogglePlay, since BusyRound has put its own slot in place by then.
    const auto slot = game.PendingAnswer();
    const auto settings = game.Settings();
    const auto barBefore = game.MelodyBarState();
    ASSERT_NE(game.GameResponse(), nullptr);
    AdvanceMs(700);
    ASSERT_EQ(driver.SoundingKeys().size(), 1u);

    auto stop = game.TogglePlay();

    ASSERT_TRUE(stop.IsCompleted());
    ASSERT_TRUE(start.IsCompleted()) << "the stopped run has unwound inside Stop";
    EXPECT_NO_THROW(start.Result());
    // Key 57 is the fifth over D in octave 3 (D3 = 50, plus 7). It is released at the stop, before
    // StopDrone.
    EXPECT_EQ(driver.Trace(),
        "0 StartDrone 62 v80 | 0 PlayNote 57 | 700 ReleaseNote 57 | 700 StopDrone | 700 StopDrone");
    EXPECT_TRUE(driver.SoundingKeys().empty());
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{kCanceled}));
    ExpectStoppedState();
    // Stop puts in a new bar object instead of emptying the old one in place.
    EXPECT_NE(game.MelodyBarState(), barBefore);

    // Left alone by Stop.
    EXPECT_EQ(game.PendingAnswer(), slot);
    EXPECT_EQ(game.LastChordQuality(), ChordQuality::Minor7);
    // LastTonic is still C although Tonic was D throughout the run, and Stop leaves it as it was.
    EXPECT_EQ(game.LastTonic(), Key::C);
    EXPECT_EQ(game.UserResponse(), answer);
    EXPECT_EQ(game.Settings(), settings);
    EXPECT_EQ(game.Tonic(), Key::D);
    EXPECT_EQ(game.ScaleMode(), ScaleMode::Dorian);
    EXPECT_EQ(game.Octave(), 3);
    EXPECT_EQ(game.DroneVolume(), 80);
    EXPECT_EQ(game.PlaybackSpeed(), 2.0f);
    EXPECT_EQ(game.Degrees(), degrees);
    EXPECT_EQ(game.ChordQualities(), chordQualities);

    driver.Clear();
    // For ten more seconds no note, drone call or console line comes from the stopped run.
    AdvanceMs(10'000);
    EXPECT_EQ(driver.Trace(), "") << "nothing of the stopped game sounds any more";
    EXPECT_EQ(console.Lines().size(), 1u);
}

TEST_F(GameLifecycleTest, SecondStopEndsInTheSameStateAndOnlyRenewsTheBar)
{
    UseWaitingLoop();
    Play(GameMode::Interactive);
    // Changed after the start, so the first Stop has a counter to reset.
    game.SetInteractiveModeRounds(5);
    game.Stop();
    ASSERT_EQ(console.Lines().size(), 1u);
    driver.Clear();
    // Records only changes from here on, so only the second Stop's changes show.
    PropertyLog log(game);

    game.Stop();

    ExpectStoppedState();
    // Every other property already holds its stopped value, so only the renewed bar raises a
    // change.
    EXPECT_EQ(log.Changed(), (std::vector<std::string>{"MelodyBarState"}));
    // Even with nothing running, Stop asks the driver to stop the drone.
    EXPECT_EQ(driver.Trace(), "0 StopDrone");
    EXPECT_EQ(console.Lines().size(), 1u) << "no run ended this time";
}

TEST_F(GameLifecycleTest, StopThenPlayAtTheSameInstantKeepsTheNewGame)
{
    UseWaitingLoop();
    Play(GameMode::Interactive);
    AdvanceMs(100);

    // Stop and start come at the same virtual instant, with no time for the old run to go on in
    // between.
    game.TogglePlay().Detach(tasks);
    game.TogglePlay().Detach(tasks);

    EXPECT_TRUE(game.IsPlaying());
    EXPECT_EQ(game.ActiveGameMode(), GameMode::Interactive);
    // The new game has its own source, which the earlier stop does not reach.
    EXPECT_FALSE(game.GameCancellation()->IsCancellationRequested());
    AdvanceMs(10'000);
    EXPECT_TRUE(game.IsPlaying());
    EXPECT_TRUE(game.DroneSounding());
    EXPECT_TRUE(driver.Drone());
    // The one cancellation line is the old run's, and its ending must not clear IsPlaying or
    // silence the new drone.
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{kCanceled}));
    EXPECT_EQ(tasks.Count(), 1u) << "only the new game's run is still going";
}

TEST_F(GameLifecycleTest, RunFailingAfterANewGameStartedLeavesTheNewGameRunning)
{
    int runs = 0;
    game.LoopOverride = [this, &runs](GameMode) {
        // The first run swallows the stop and fails 300 ms later, while the second only waits.
        return ++runs == 1 ? FailsLateAfterStop() : WaitUntilStopped();
    };
    Play(GameMode::Interactive);
    AdvanceMs(100);
    game.Stop();
    EXPECT_FALSE(game.IsPlaying());
    AdvanceMs(100);
    game.TogglePlay().Detach(tasks);
    ASSERT_TRUE(game.IsPlaying());

    // Time reaches 400 ms, past the first run's failure at 100 + 300.
    AdvanceMs(200);

    EXPECT_EQ(console.Lines(), (std::vector<std::string>{"late failure"}));
    EXPECT_TRUE(game.IsPlaying()) << "the old run stops only itself";
    EXPECT_FALSE(game.GameCancellation()->IsCancellationRequested());
    EXPECT_TRUE(game.DroneSounding());
}

TEST_F(GameLifecycleTest, FailureInsideALoopWritesItsMessageAndStops)
{
    struct Row
    {
        std::chrono::milliseconds wait;
        std::string message;
    };
    // One loop fails without waiting and one after 1.5 s, both inside the 2000 ms advanced.
    const Row rows[] = {{0ms, "failed at once"}, {1500ms, "failed later"}};
    for (const auto& row : rows) {
        game.LoopOverride = [this, row](GameMode) { return FailsAfter(row.wait, row.message); };
        Play(GameMode::Melody);
        AdvanceMs(2000);
        EXPECT_EQ(console.Lines().back(), row.message);
        ExpectStoppedState();
        // Each console line ends with a newline.
        EXPECT_EQ(console.Text().back(), '\n');
    }
    // There is one line per failed run and no cancellation line, since the failure itself ended
    // each game.
    EXPECT_EQ(console.Lines().size(), 2u);

    // And the game can be started again at once.
    game.LoopOverride = nullptr;
    Play(GameMode::Freeplay);
    EXPECT_TRUE(game.IsPlaying());
}

class UserResponseTest : public GameFixture
{
protected:
    // Asks one question after another and keeps every answer it receives.
    Task<void> AnswerLoop()
    {
        // Each pass puts in a new slot and waits on it with the game's token, so only Stop ends
        // the loop, by cancellation.
        for (;;) {
            probe.SetPendingAnswer(Game::AnswerSlot::Create());
            auto answer = co_await game.PendingAnswer()->Wait(game.GameCancellation()->Token());
            // Only the value that completed the slot arrives here, and later answers to the same
            // slot are never received.
            received.push_back(answer);
        }
    }

    UserResponseTest()
    {
        // Every mode runs this loop in this fixture.
        game.LoopOverride = [this](GameMode) { return AnswerLoop(); };
    }

    std::vector<ModeResponsePtr> received;
};

TEST_F(UserResponseTest, OnlyTheExpectedKindAnswersAndOnlyTheFirstAnswerCounts)
{
    struct Row
    {
        GameMode mode;
        ModeResponsePtr wrongKind;
        ModeResponsePtr first;
        ModeResponsePtr second;
    };
    // For each mode, an answer of the other kind comes first, then two of the expected kind.
    const Row rows[] = {
        {GameMode::Interactive, ChordQualityResponse::Create(ChordQuality::Major),
            CircleIndexResponse::Create(1), CircleIndexResponse::Create(2)},
        {GameMode::ChordQuality, CircleIndexResponse::Create(1),
            ChordQualityResponse::Create(ChordQuality::Minor),
            ChordQualityResponse::Create(ChordQuality::Major)},
    };
    for (const auto& row : rows) {
        received.clear();
        Play(row.mode);
        const auto question = game.PendingAnswer();

        // Neither the wrong kind nor null completes the slot, and null is what stays stored.
        game.SetUserResponse(row.wrongKind);
        game.SetUserResponse(nullptr);
        AdvanceMs(1);
        EXPECT_EQ(game.UserResponse(), nullptr);
        EXPECT_FALSE(question->IsCompleted()) << ToString(row.mode);
        EXPECT_TRUE(received.empty());

        game.SetUserResponse(row.first);
        EXPECT_TRUE(received.empty()) << "the setter only stores and completes";
        // The slot has already been completed with the first answer, so this one is only stored.
        game.SetUserResponse(row.second);
        EXPECT_EQ(game.UserResponse(), row.second) << "stored all the same";
        // Resumes the loop, which keeps the first answer and puts in a fresh slot.
        scheduler.RunUntilIdle();

        EXPECT_EQ(received, (std::vector<ModeResponsePtr>{row.first})) << ToString(row.mode);
        EXPECT_NE(game.PendingAnswer(), question) << "the next question waits";
        game.Stop();
    }
}

TEST_F(UserResponseTest, AnswerWhileIdleChangesNothingElse)
{
    const auto leftover = Game::AnswerSlot::Create();
    // A slot left pending while no game runs.
    probe.SetPendingAnswer(leftover);
    PropertyLog log(game);
    const auto answer = CircleIndexResponse::Create(0);

    game.SetUserResponse(answer);

    EXPECT_EQ(game.UserResponse(), answer);
    // While idle, the setter stores the answer and leaves the slot unfinished.
    EXPECT_FALSE(leftover->IsCompleted());
    // Not even UserResponse raises a change here.
    EXPECT_TRUE(log.Empty());
    EXPECT_TRUE(driver.Calls().empty());
}

} // namespace
} // namespace Sorvane::Testing
