#include "Models/InteractiveModeStatsDialogContent.h"
#include "Platform/OperationCanceled.h"
#include "Support/GameFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Sorvane::Testing {
namespace {

// The soak run's seed. A failure names its step; the same seed repeats it exactly.
constexpr std::uint64_t kSeed = 0x50A4'2024'0611ull;
constexpr int kSteps = 10'000;

// Every draw of the game from one seeded generator. The mapping to a bound is done here, not by
// a standard distribution, so that a seed gives the same run with every standard library.
class SeededRandom final : public RandomSource
{
public:
    explicit SeededRandom(std::uint64_t seed)
        : engine_(seed)
    { }

    int Next(int maxExclusive) override
    {
        if (maxExclusive <= 1)
            return 0;
        return static_cast<int>(engine_() % static_cast<std::uint64_t>(maxExclusive));
    }

private:
    std::mt19937_64 engine_;
};

// An audio driver that keeps the books on what the game sounded and has not released yet. A
// chord played while the running game is a ChordQuality game is that mode's question (or its
// replay), which is never released by design; every other chord is a triad that must be.
class LedgerDriver final : public IAudioDriver
{
public:
    explicit LedgerDriver(const Game& game)
        : game_(game)
    { }

    void PlayChord(const Chord& chord) override
    {
        if (game_.ActiveGameMode() != GameMode::ChordQuality)
            ++chords_[chord];
    }
    void ReleaseChord(const Chord& chord) override
    {
        if (--chords_[chord] < 0)
            fault_ = "a chord released that was never sounded";
    }
    void PlayNote(std::int32_t key) override { ++notes_[key]; }
    void ReleaseNote(std::int32_t key) override
    {
        if (--notes_[key] < 0)
            fault_ = "a note released that was never sounded";
    }
    void StopNotes() override { }
    void StartDrone(std::int32_t, std::int32_t) override { drone_ = true; }
    void StopDrone() override { drone_ = false; }
    void PlaySpeechSample(std::string_view) override
    {
        if (failSpeech)
            throw std::runtime_error("The sample could not be decoded.");
    }
    void Dispose() override { }

    // A release of something that was not sounding; empty when there was none.
    const std::string& Fault() const { return fault_; }
    // What sounds and has not been released; empty when nothing does.
    std::string Unreleased() const
    {
        for (const auto& [key, count] : notes_) {
            if (count != 0)
                return "note " + std::to_string(key) + " sounds";
        }
        for (const auto& [chord, count] : chords_) {
            if (count != 0)
                return "a chord on " + std::to_string(chord.front()) + " sounds";
        }
        return {};
    }
    bool DroneSounds() const { return drone_; }

    bool failSpeech = false;

private:
    const Game& game_;
    std::map<std::int32_t, int> notes_;
    std::map<Chord, int> chords_;
    bool drone_ = false;
    std::string fault_;
};

class GameSoakTest : public GameFixture
{
protected:
    int Roll(int bound) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(bound)); }
    bool Chance(int percent) { return Roll(100) < percent; }

    // A command as the view model runs it: detached, its failure swallowed. A Repeat may end
    // with a cancellation (a replay cut short); anything else escaping a command is a fault.
    Task<void> Guarded(Task<void> command, bool cancellationIsNormal)
    {
        try {
            co_await std::move(command);
        } catch (const OperationCanceled&) {
            if (!cancellationIsNormal)
                escaped = "a cancellation escaped a command";
        } catch (const std::exception& error) {
            escaped = error.what();
        }
    }

    void TogglePlay() { Guarded(game.TogglePlay(), false).Detach(tasks); }

    void OnDialogNeeded(const DialogRequestedEventArgs& e)
    {
        ++dialogs;
        const auto& content =
            std::any_cast<const std::shared_ptr<const InteractiveModeStatsDialogContent>&>(
                e.Content());
        std::int32_t answers = 0;
        for (const auto& [key, stats] : content->ModeStats()->Stats())
            answers += stats.TimesCorrect() + stats.TimesIncorrect();
        if (answers != 20)
            escaped = "statistics of " + std::to_string(answers) + " answers";
        // Now and then the user starts the next game from the dialog at once.
        if (Chance(50)) {
            ++restarts;
            TogglePlay();
            TogglePlay();
        }
    }

    // One random action, named for the failure message. The weights are per mille; while no
    // game runs, Play comes much more often.
    std::string Act()
    {
        const bool playing = game.IsPlaying();
        const bool chords = game.ActiveGameMode() == GameMode::ChordQuality;
        int roll = Roll(1000);
        const auto take = [&roll](int weight) {
            roll -= weight;
            return roll < 0;
        };
        if (take(playing ? 6 : 300)) {
            TogglePlay();
            return playing ? "Stop (button)" : "Play";
        }
        if (take(3)) {
            game.Stop();
            return "Stop";
        }
        if (take(70)) {
            Guarded(game.TryRepeatQuizAsync(), true).Detach(tasks);
            return "Repeat";
        }
        if (take(400)) {
            // Mostly the kind of answer the running game asks for.
            if (chords ? Chance(85) : Chance(15)) {
                const auto quality = kAllChordQualities[static_cast<std::size_t>(Roll(7))];
                AnswerQuality(quality);
                return "answer " + std::string(ToString(quality));
            }
            // Now and then an index that no segment has.
            const int index = Roll(500) == 0 ? (Chance(50) ? 12 : -1) : Roll(12);
            AnswerCircle(index);
            return "answer " + std::to_string(index);
        }
        if (take(30)) {
            GameSettings settings(kAllGameModes[static_cast<std::size_t>(Roll(7))], Chance(30),
                Chance(30), Roll(6), Chance(50), Chance(70), 1 + Roll(3), Chance(70));
            game.ApplySettings(settings);
            return "settings, mode " + std::string(ToString(settings.Mode));
        }
        if (take(20)) {
            game.SetTonic(kAllKeys[static_cast<std::size_t>(Roll(12))]);
            return "tonic";
        }
        if (take(15)) {
            game.SetScaleMode(kAllScaleModes[static_cast<std::size_t>(Roll(7))]);
            return "scale mode";
        }
        if (take(15)) {
            game.SetOctave(2 + Roll(5));
            return "octave";
        }
        if (take(40)) {
            if (Chance(15)) {
                const bool all = Chance(70);
                for (const auto& item : *degrees)
                    item->SetIsSelected(all);
                return all ? "all degrees" : "no degree";
            }
            auto& item = *degrees->at(static_cast<std::size_t>(Roll(12)));
            item.SetIsSelected(!item.IsSelected());
            return "degree " + item.Label();
        }
        if (take(25)) {
            auto& item = *chordQualities->at(static_cast<std::size_t>(Roll(7)));
            item.SetIsSelected(!item.IsSelected());
            return "quality " + item.Label();
        }
        if (take(10)) {
            game.SetDroneVolume(Roll(101));
            return "drone volume";
        }
        if (take(10)) {
            game.SetPlaybackSpeed(0.25f * static_cast<float>(1 + Roll(8)));
            game.FolkMediaSeek(Roll(10'000));
            return "playback speed";
        }
        if (take(3)) {
            ledger.failSpeech = !ledger.failSpeech;
            return "speech failure";
        }
        return "nothing";
    }

    // Mostly short pauses, so that actions land in every phase of a round, and some long ones.
    std::int64_t Pause()
    {
        const int kind = Roll(10);
        if (kind < 4)
            return Roll(60);
        if (kind < 8)
            return Roll(1200);
        return Roll(4500);
    }

    // The first broken rule of a game in its current state, or nothing.
    std::string Violation() const
    {
        if (!escaped.empty())
            return "escaped a command: " + escaped;
        if (game.IsPlaying()) {
            if (!game.ActiveGameMode() || !game.ExpectedResponseType())
                return "playing without a mode";
            if (game.InteractiveModeRounds() < 1 || game.InteractiveModeRounds() > 20
                || game.ChordQualityModeRounds() < 1 || game.ChordQualityModeRounds() > 20)
                return "a round counter out of 1 to 20";
            return ledger.Fault();
        }
        if (!ledger.Fault().empty())
            return ledger.Fault();
        if (const auto unreleased = ledger.Unreleased(); !unreleased.empty())
            return "stopped, but " + unreleased;
        if (ledger.DroneSounds() || game.DroneSounding())
            return "stopped, but the drone sounds";
        if (game.ActiveGameMode() || game.ExpectedResponseType())
            return "stopped, but a mode is active";
        if (game.InteractiveModeRounds() != 1 || game.ChordQualityModeRounds() != 1)
            return "stopped, but a round counter is not 1";
        if (game.GameResponse() || game.PendingQuizDegree() || game.CurrentMelody())
            return "stopped, but a question or answer is shown";
        if (!game.MelodyBarState()->Entries()->empty()
            || !game.MelodyBarState()->WrongIndices()->empty())
            return "stopped, but the melody bar is not empty";
        if (game.CadencePlayed())
            return "stopped, but the cadence counts as played";
        if (tasks.Count() != 0)
            return "stopped, but " + std::to_string(tasks.Count()) + " commands still run";
        if (scheduler.PendingCount() != 0)
            return "stopped, but " + std::to_string(scheduler.PendingCount()) + " timers wait";
        return {};
    }

    std::mt19937_64 rng_{kSeed};
    SeededRandom draws_{kSeed + 1};
    SharedRandom::ScopedOverride useDraws_{draws_};
    LedgerDriver ledger{game};
    SharedAudioDriver::Scope useLedger_{ledger};
    Subscription dialogNeeded_ = game.SubscribeDialogNeeded(
        [this](const DialogRequestedEventArgs& e) { OnDialogNeeded(e); });
    std::string escaped;
    int dialogs = 0;
    int restarts = 0;
};

// Random actions of every kind, in every mode, at random moments of virtual time; after each
// step the game must be consistent, and a stopped game silent and fully at rest.
TEST_F(GameSoakTest, RandomActionsNeverLeaveASoundingNoteOrAHalfStoppedGame)
{
    std::map<std::string, int> games;
    for (int step = 0; step < kSteps; ++step) {
        const bool wasPlaying = game.IsPlaying();
        std::string action;
        ASSERT_NO_THROW(action = Act()) << "step " << step;
        if (!wasPlaying && game.IsPlaying())
            ++games[std::string(ToString(*game.ActiveGameMode()))];
        ASSERT_EQ(Violation(), "") << "step " << step << ", after " << action;
        const auto pause = Pause();
        ASSERT_NO_THROW(AdvanceMs(pause)) << "step " << step;
        ASSERT_EQ(Violation(), "") << "step " << step << ", " << pause << " ms after " << action;
    }
    game.Stop();
    EXPECT_EQ(Violation(), "");

    // The run reached every mode and the end of a scored game, including the restart from the
    // statistics handler; with another seed, check these still hold.
    for (const auto mode : kAllGameModes)
        EXPECT_GT(games[std::string(ToString(mode))], 0) << ToString(mode);
    EXPECT_GT(dialogs, 0);
    EXPECT_GT(restarts, 0);
    std::ostringstream summary;
    for (const auto& [mode, count] : games)
        summary << mode << " " << count << ", ";
    RecordProperty("games", summary.str());
    RecordProperty("dialogs", dialogs);
}

} // namespace
} // namespace Sorvane::Testing
