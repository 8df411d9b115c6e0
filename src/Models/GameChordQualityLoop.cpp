/*
 * Runs the chord quality mode: each round may change the tonic, pauses a second, sounds a chord of
 * a randomly drawn selected quality on the tonic, then times the wait for a chord quality answer.
 * A right answer is shown for a second; a wrong one flashes the answer state. Each round goes into
 * the statistics until the twentieth ends the game.
 */
#include "Models/Game.h"

#include "Models/ChordQualityResponse.h"
#include "Models/InteractiveModeStats.h"
#include "Models/MusicTheory.h"
#include "Models/SharedAudioDriver.h"
#include "Platform/Delay.h"
#include "Platform/SharedRandom.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Sorvane {

namespace {

using namespace std::chrono_literals;

constexpr std::int32_t kChordOctave = 4;
// Each flash is 300 ms Incorrect then 100 ms Neutral, so five flashes give two seconds of
// feedback.
constexpr std::int32_t kWrongFlashes = 5;

} // namespace

Task<void> Game::ChordQualityGameLoop()
{
    // A copy, so that a later Start that replaces the game's source cannot end or change this run;
    // every wait below observes it.
    const auto run = gameCancellation_;
    const auto stats = std::make_shared<InteractiveModeStats>(GameMode::ChordQuality);
    for (;;) {
        SetAnswerState(Sorvane::AnswerState::Neutral);
        // Once EndScoredGame has cancelled the run, this check ends the loop at the start of the
        // following round.
        run->Token().ThrowIfCancellationRequested();
        // The octave never changes and no cadence plays in this mode.
        MaybeChangeTonic();
        co_await Delay(1000ms, run->Token());

        const auto question = NewPendingAnswer();
        std::vector<ChordQuality> selected;
        for (const auto& item : *chordQualities_) {
            if (item->IsSelected())
                selected.push_back(item->Value());
        }
        // With nothing selected the draw fails and ends the game.
        const auto quality = SharedRandom::DrawFrom(selected);
        // Never released: the chord rings through the answer and the feedback until the next
        // chord silences the instrument.
        SharedAudioDriver::Get().PlayChord(
            MusicTheory::BuildChord(tonic_, tonic_, quality, kChordOctave));
        lastChordQuality_ = quality;

        const auto [answer, responseTime] = co_await WaitForTimedAnswer(question, run);
        const auto given = AnswerAs<ChordQualityResponse>(answer).Quality();
        const auto key = std::string(ToString(quality));

        if (given == quality) {
            SetAnswerState(Sorvane::AnswerState::Correct);
            SetGameResponse(ChordQualityResponse::Create(quality));
            co_await Delay(1000ms, run->Token());
            stats->Add(key, responseTime, true, std::nullopt);
            SetGameResponse(nullptr);
        } else {
            SetAnswerState(Sorvane::AnswerState::Incorrect);
            SetGameResponse(ChordQualityResponse::Create(quality));
            for (std::int32_t flash = 0; flash < kWrongFlashes; ++flash) {
                SetAnswerState(Sorvane::AnswerState::Incorrect);
                co_await Delay(300ms, run->Token());
                SetAnswerState(Sorvane::AnswerState::Neutral);
                co_await Delay(100ms, run->Token());
            }
            stats->Add(key, responseTime, false, std::string(ToString(given)));
            SetGameResponse(nullptr);
        }

        // Checked before the increment, so the round whose counter reads 20 is the last; if a
        // dialog handler starts another game, EndScoredGame throws and the increment never
        // happens.
        if (chordQualityModeRounds_ == kScoredRounds)
            EndScoredGame(run, stats);
        SetChordQualityModeRounds(chordQualityModeRounds_ + 1);
    }
}

} // namespace Sorvane
