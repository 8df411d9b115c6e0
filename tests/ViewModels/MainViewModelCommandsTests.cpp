/*
 * Drives MainViewModel's commands (Repeat, TogglePlay, FolkMediaSeek and the dialog commands)
 * against the fixture's recording audio driver, scheduler and console, with time moved on by
 * AdvanceMs. The tests check that a failure thrown by the audio driver stays inside the command,
 * that a command with no running game or no dialog host does nothing, that dialog requests reach a
 * host only once one is set, and that stopping a game or destroying its view model leaves no
 * pending wait and no later sound. RecordingDialogHost and FailingNoteDriver are the test doubles
 * these checks use.
 */
#include "Models/CircleIndexResponse.h"
#include "Models/InteractiveModeStatsDialogContent.h"
#include "Models/MusicTheory.h"
#include "Platform/SharedRandom.h"
#include "Support/PropertyLog.h"
#include "ViewModels/FolkDatabaseDialogContent.h"
#include "ViewModels/ViewModelFixture.h"

#include <gtest/gtest.h>

#include <any>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Sorvane::Testing {
namespace {

// Remembers every dialog it is asked for.
class RecordingDialogHost final : public IDialogHost
{
public:
    // One Show call: the content as passed and the view model it was shown for.
    struct Request
    {
        std::any content;
        MainViewModel* dataContext;
    };

    void Show(const std::any& content, MainViewModel& dataContext) override
    {
        requests.push_back({content, &dataContext});
    }

    std::vector<Request> requests;
};

// Passes every call on to the recording driver, but fails from the nth note it is asked to sound
// on, as a synthesiser that breaks down does.
class FailingNoteDriver final : public IAudioDriver
{
public:
    FailingNoteDriver(RecordingAudioDriver& inner, int failingNote)
        : inner_(inner)
        , failingNote_(failingNote)
    { }

    void PlayChord(const Chord& chord) override { inner_.PlayChord(chord); }
    void ReleaseChord(const Chord& chord) override { inner_.ReleaseChord(chord); }
    void PlayNote(std::int32_t key) override
    {
        // The count is never reset: with failingNote 2 the first note sounds, and every later one,
        // in any replay, throws.
        if (++notes_ >= failingNote_)
            throw std::runtime_error("The synthesiser has gone.");
        inner_.PlayNote(key);
    }
    void ReleaseNote(std::int32_t key) override { inner_.ReleaseNote(key); }
    void StopNotes() override { inner_.StopNotes(); }
    void StartDrone(std::int32_t key, std::int32_t velocity) override
    {
        inner_.StartDrone(key, velocity);
    }
    void StopDrone() override { inner_.StopDrone(); }
    void PlaySpeechSample(std::string_view degree) override { inner_.PlaySpeechSample(degree); }
    void Dispose() override { inner_.Dispose(); }

private:
    // The recording driver the fixture inspects, so its trace holds only the calls that got
    // through.
    RecordingAudioDriver& inner_;
    int failingNote_;
    int notes_ = 0;
};

using MainViewModelCommandsTest = ViewModelFixture;

TEST_F(MainViewModelCommandsTest, RepeatWhileIdleDoesNothing)
{
    // No game runs, so there is nothing to repeat.
    vm.Repeat();
    AdvanceMs(5000);
    EXPECT_TRUE(driver.Calls().empty()) << driver.Trace();
    EXPECT_EQ(scheduler.PendingCount(), 0u);
    EXPECT_EQ(console.Text(), "");
}

TEST_F(MainViewModelCommandsTest, FailureOfTheRepeatedOperationGoesNowhere)
{
    // A game that plays freely, with a melody to repeat: Repeat follows the mode chosen in the
    // settings, not the one the game was started in.
    vm.TogglePlay();
    ASSERT_TRUE(game.IsPlaying());
    vm.SetGameMode(GameMode::Melody);
    probe.SetCurrentMelody(std::vector<std::string>{"1", "5", "3"});
    // Starting the game may already have sounded notes; only what Repeat does is checked.
    driver.Clear();

    {
        // The first replay fails on its second note, after its first wait; the second replay
        // fails at once, on the first note it sounds.
        FailingNoteDriver failing(driver, 2);
        // Installs the failing driver for this block only; the commands after the block reach the
        // recording driver again.
        SharedAudioDriver::Scope installed(failing);
        EXPECT_NO_THROW(vm.Repeat());
        AdvanceMs(1000);
        // The melody's first note sounds and is released at 1000 ms; its second note throws.
        EXPECT_EQ(driver.Trace(), "0 PlayNote 60 | 1000 ReleaseNote 60");
        EXPECT_NO_THROW(vm.Repeat());
        EXPECT_NO_THROW(AdvanceMs(5000));
    }
    EXPECT_EQ(driver.Trace(), "0 PlayNote 60 | 1000 ReleaseNote 60")
        << "nothing sounds after either failure";
    EXPECT_EQ(scheduler.PendingCount(), 0u);
    EXPECT_TRUE(game.IsPlaying()) << "a failed repeat leaves the game alone";

    // The command still works afterwards.
    driver.Clear();
    vm.Repeat();
    AdvanceMs(3000);
    EXPECT_EQ(driver.SoundingKeys().size(), 0u);
    // The whole melody replays: three notes, each played and released, with none left sounding by
    // 3000 ms.
    EXPECT_EQ(driver.Calls().size(), 6u) << driver.Trace();
}

TEST_F(MainViewModelCommandsTest, TwentyRoundGameReachesTheDialogHostOnceWithItsStatistics)
{
    // A fixed seed makes the questions the same on each run.
    SharedRandom::Seed(11);
    vm.SetGameMode(GameMode::Interactive);
    // Plays a whole game through the Play button, answering every question rightly as soon as the
    // game waits for the answer.
    const auto playTwentyRounds = [this] {
        vm.TogglePlay();
        for (int round = 1; round <= 20; ++round) {
            // Polls in 100 ms steps, for up to 10 s, until a question waits for its answer.
            for (int step = 0; step < 100 && !game.PendingQuizDegree(); ++step)
                AdvanceMs(100);
            // An ASSERT inside the lambda returns only from the lambda, so the test goes on to its
            // later checks.
            ASSERT_TRUE(game.PendingQuizDegree()) << "round " << round;
            const auto index =
                MusicTheory::IndexOf(MusicTheory::DegreesByFifths, *game.PendingQuizDegree());
            // Answers with the degree's position on the circle of fifths, which counts as the
            // right answer.
            game.SetUserResponse(CircleIndexResponse::Create(index));
            AdvanceMs(1);
        }
        // Gives the game time to finish and to ask for its statistics dialog.
        AdvanceMs(10'000);
    };

    playTwentyRounds();
    EXPECT_FALSE(game.IsPlaying()) << "without a host the request is dropped and the game ends";

    RecordingDialogHost host;
    vm.SetDialogHost(&host);
    playTwentyRounds();
    vm.SetDialogHost(nullptr);

    EXPECT_FALSE(game.IsPlaying());
    ASSERT_EQ(host.requests.size(), 1u);
    EXPECT_EQ(host.requests[0].dataContext, &vm);
    const auto content = std::any_cast<std::shared_ptr<const InteractiveModeStatsDialogContent>>(
        host.requests[0].content);
    ASSERT_NE(content, nullptr);
    int correct = 0;
    int incorrect = 0;
    // The totals count one game's twenty answers, not the forty of both games.
    for (const auto& [key, stats] : content->ModeStats()->Stats()) {
        correct += stats.TimesCorrect();
        incorrect += stats.TimesIncorrect();
    }
    EXPECT_EQ(correct, 20);
    EXPECT_EQ(incorrect, 0);
}

TEST_F(MainViewModelCommandsTest, ViewModelGoingAwayMidGameTakesTheWaitingCommandsWithIt)
{
    SharedRandom::Seed(3);
    {
        // A second view model, on the fixture's scheduler and driver, destroyed at the end of the
        // block with its game in the middle of a melody.
        MainViewModel closing;
        closing.SetGameMode(GameMode::Melody);
        closing.TogglePlay();
        AdvanceMs(2200);
        GameProbe(closing.Game()).SetCurrentMelody(std::vector<std::string>{"1", "2"});
        // Repeat queues more waits, so PendingCount is above zero before the destruction.
        closing.Repeat();
        ASSERT_GT(scheduler.PendingCount(), 0u);
    }
    EXPECT_EQ(scheduler.PendingCount(), 0u) << "every wait went with the game";
    driver.Clear();
    AdvanceMs(60'000);
    EXPECT_TRUE(driver.Calls().empty()) << driver.Trace();
}

TEST_F(MainViewModelCommandsTest, FolkMediaSeekWithoutFolkMediaChangesNothing)
{
    vm.TogglePlay();
    driver.Clear();
    PropertyLog log(game);

    // A position past any end, a negative one and NaN.
    for (const double position : {1500.0, -20.0, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_NO_THROW(vm.FolkMediaSeek(position));

    // No game property announced a change.
    EXPECT_TRUE(log.Empty());
    EXPECT_TRUE(driver.Calls().empty()) << driver.Trace();
    EXPECT_EQ(game.FolkMediaProgress(), Duration::zero());
}

TEST_F(MainViewModelCommandsTest, FolkDatabaseDialogOpensOnlyWithAHost)
{
    // No host yet, so this request is dropped.
    vm.OpenFoldDatabaseDialog();
    RecordingDialogHost host;
    vm.SetDialogHost(&host);
    vm.OpenFoldDatabaseDialog();

    ASSERT_EQ(host.requests.size(), 1u);
    EXPECT_NE(
        std::any_cast<std::shared_ptr<const FolkDatabaseDialogContent>>(host.requests[0].content),
        nullptr);
    EXPECT_EQ(host.requests[0].dataContext, &vm);
}

// Play, let the game run for a while, Stop: through the commands, in every mode.
class TogglePlayTest : public ViewModelFixture, public ::testing::WithParamInterface<GameMode>
{ };

TEST_P(TogglePlayTest, PlaysThenStopsWithoutAFailureEscaping)
{
    // The same seed for every mode.
    SharedRandom::Seed(7);
    vm.SetGameMode(GetParam());

    EXPECT_NO_THROW(vm.TogglePlay());
    EXPECT_TRUE(game.IsPlaying());
    EXPECT_EQ(game.ActiveGameMode(), GetParam());
    AdvanceMs(2700);

    EXPECT_NO_THROW(vm.TogglePlay());
    EXPECT_FALSE(game.IsPlaying());
    EXPECT_EQ(game.ActiveGameMode(), std::nullopt);
    // Stop also silences the drone.
    EXPECT_EQ(driver.Drone(), std::nullopt);
    EXPECT_EQ(scheduler.PendingCount(), 0u) << "no wait of the stopped game is left";
    // Stopping may log at most one line.
    EXPECT_LE(console.Lines().size(), 1u) << console.Text();

    // Nothing of the stopped game resumes later.
    driver.Clear();
    AdvanceMs(60'000);
    EXPECT_TRUE(driver.Calls().empty()) << driver.Trace();
}

// One instance per game mode, each named by the mode's text.
INSTANTIATE_TEST_SUITE_P(MainViewModel, TogglePlayTest, ::testing::ValuesIn(kAllGameModes),
    [](const auto& info) { return std::string(ToString(info.param)); });

} // namespace
} // namespace Sorvane::Testing
