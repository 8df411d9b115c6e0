#include "Models/Game.h"

#include "Models/CircleIndexResponse.h"
#include "Models/MusicTheory.h"
#include "Platform/Delay.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Sorvane {

namespace {

using namespace std::chrono_literals;

constexpr std::int32_t kRevealNoteMs = 1000;

} // namespace

Task<void> Game::MelodyGameModeLoop()
{
    const auto run = gameCancellation_;
    for (;;) {
        SetAnswerState(Sorvane::AnswerState::Neutral);
        SetMelodyBarState(std::make_shared<Sorvane::MelodyBarState>());
        run->Token().ThrowIfCancellationRequested();
        MaybeChangeTonic();
        MaybeChangeOctave();
        co_await MaybePlayCadence();
        co_await Delay(1000ms, run->Token());

        const auto allowed = AllowedDegreeStrings();
        const auto noteCount = settings_.MelodyNoteCount;
        // Nothing to ask: the game plays on, silent but for the drone, until Stop.
        if (allowed.empty())
            co_return;
        const auto melody = MusicTheory::GenMelody(allowed, noteCount, scaleMode_);
        for (const auto& label : melody)
            co_await PlayScaleNote(
                label, kHidden, MelodyNoteGapMs(), kCurrentOctave, kTriadInDiatonics, run);

        // One answer per note, each shown in its slot as it comes. Every change publishes a new
        // state over the same map, so the bar redraws and reads the map as it is then.
        currentMelody_ = melody;
        std::vector<std::string> answers;
        for (std::size_t slot = 0; slot < melody.size(); ++slot) {
            const auto question = NewPendingAnswer();
            auto answer = co_await question->Wait(run->Token());
            auto label = DegreeAtCircleIndex(AnswerAs<CircleIndexResponse>(answer).Index());
            const auto entries = melodyBarState_->Entries();
            (*entries)[static_cast<std::int32_t>(slot)] = label;
            answers.push_back(std::move(label));
            SetMelodyBarState(std::make_shared<Sorvane::MelodyBarState>(
                entries, std::make_shared<Sorvane::MelodyBarState::IndexList>()));
        }
        currentMelody_.reset();

        const auto wrong = std::make_shared<Sorvane::MelodyBarState::IndexList>();
        for (std::size_t slot = 0; slot < melody.size(); ++slot) {
            if (answers[slot] != melody[slot])
                wrong->push_back(static_cast<std::int32_t>(slot));
        }
        if (wrong->empty()) {
            SetAnswerState(Sorvane::AnswerState::Correct);
            co_await Delay(1000ms, run->Token());
            continue;
        }

        // The wrong slots are marked, then the right melody replaces the answers note by note,
        // each shown on the circle while it sounds.
        SetAnswerState(Sorvane::AnswerState::Incorrect);
        const auto entries = melodyBarState_->Entries();
        SetMelodyBarState(std::make_shared<Sorvane::MelodyBarState>(entries, wrong));
        co_await Delay(300ms, run->Token());
        for (std::size_t slot = 0; slot < melody.size(); ++slot) {
            (*entries)[static_cast<std::int32_t>(slot)] = melody[slot];
            SetMelodyBarState(std::make_shared<Sorvane::MelodyBarState>(entries, wrong));
            co_await PlayScaleNote(
                melody[slot], kShown, kRevealNoteMs, kCurrentOctave, kTriadInDiatonics, run);
            co_await Delay(500ms, run->Token());
        }
    }
}

} // namespace Sorvane
