#include "Models/Game.h"

#include "Models/CircleIndexResponse.h"
#include "Models/InteractiveModeStats.h"
#include "Models/MusicTheory.h"
#include "Platform/Delay.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Sorvane {

namespace {

using namespace std::chrono_literals;

constexpr std::int32_t kResolutionMs = 500;
constexpr std::int32_t kWrongReplays = 5;
constexpr std::int32_t kWrongReplayMs = 200;

// The two texts a round records: the key asked, and the key the user named instead.
struct StatisticsKeys
{
    std::string Key;
    std::string GivenKey;
};

// The roman numeral of the triad on a degree of the scale mode; "" for a degree outside it.
std::string NumeralOf(std::string_view degree, ScaleMode scaleMode)
{
    const auto triad = MusicTheory::TriadQuality(degree, scaleMode);
    return triad ? std::string(triad->first) : std::string();
}

} // namespace

Task<void> Game::InteractiveGameLoop()
{
    const auto run = gameCancellation_;
    const auto stats = std::make_shared<InteractiveModeStats>(GameMode::Interactive);
    for (;;) {
        SetAnswerState(Sorvane::AnswerState::Neutral);
        run->Token().ThrowIfCancellationRequested();
        MaybeChangeTonic();
        MaybeChangeOctave();
        co_await MaybePlayCadence();
        co_await Delay(1000ms, run->Token());

        auto degree = co_await PlayQuiz(kHidden);
        // No degree could be asked (none selected, or none of the scale mode in Diatonics): a
        // round would sound nothing and score a guess, so the game asks nothing more and plays on
        // until Stop.
        if (degree.empty())
            co_return;
        const auto expected = MusicTheory::GetCircleOfFifthsIndexFromNote(
            tonic_, MusicTheory::GetNoteAtDegree(tonic_, degree));

        const auto question = NewPendingAnswer();
        pendingQuizDegree_ = degree;
        const auto [answer, responseTime] = co_await WaitForTimedAnswer(question, run);
        pendingQuizDegree_.reset();
        const auto index = AnswerAs<CircleIndexResponse>(answer).Index();

        // Diatonics keys its statistics by the triads' numerals, in the scale mode of this moment;
        // the answer is judged by the degree all the same.
        StatisticsKeys keys{degree, DegreeAtCircleIndex(index)};
        if (activeGameMode_ == GameMode::Diatonics) {
            keys = {NumeralOf(keys.Key, scaleMode_), NumeralOf(keys.GivenKey, scaleMode_)};
            stats->SetNumeralScaleMode(scaleMode_);
        }

        if (index == expected) {
            SetAnswerState(Sorvane::AnswerState::Correct);
            SetGameResponse(CircleIndexResponse::Create(expected));
            co_await Delay(1000ms, run->Token());
            const auto resolution = MusicTheory::FindResolution(degree);
            if (settings_.ResolveAfterRound && resolution) {
                const auto octave = resolution->OctaveUp ? octave_ + 1 : octave_;
                co_await PlayScaleNote(std::string(resolution->Target), kShown, kResolutionMs,
                    octave, kTriadInDiatonics, run);
            }
            stats->Add(keys.Key, responseTime, true, std::nullopt);
            SetGameResponse(nullptr);
        } else {
            SetAnswerState(Sorvane::AnswerState::Incorrect);
            co_await Delay(400ms, run->Token());
            for (std::int32_t replay = 0; replay < kWrongReplays; ++replay) {
                co_await PlayScaleNote(
                    degree, kShown, kWrongReplayMs, kCurrentOctave, kTriadInDiatonics, run);
                co_await Delay(50ms, run->Token());
            }
            stats->Add(keys.Key, responseTime, false, keys.GivenKey);
        }

        if (interactiveModeRounds_ == kScoredRounds)
            EndScoredGame(run, stats);
        SetInteractiveModeRounds(interactiveModeRounds_ + 1);
    }
}

} // namespace Sorvane
