#include "Models/Game.h"

#include "Models/MusicTheory.h"
#include "Models/SharedAudioDriver.h"
#include "Platform/Contains.h"
#include "Platform/Delay.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace Sorvane {

namespace {

using namespace std::chrono_literals;

constexpr std::int32_t kCycleNoteMs = 2000;

} // namespace

Task<void> Game::PocketModeGameLoop()
{
    const auto run = gameCancellation_;
    for (;;) {
        run->Token().ThrowIfCancellationRequested();
        MaybeChangeTonic();
        MaybeChangeOctave();
        co_await MaybePlayCadence();
        run->Token().ThrowIfCancellationRequested();
        co_await Delay(1000ms, run->Token());
        auto degree = co_await PlayQuiz(kHidden);
        co_await Delay(1000ms, run->Token());
        // Not waited for: the name is spoken while the loop goes on. With no degree allowed the
        // label is empty, there is no sample for it, and the rounds go on in silence.
        SharedAudioDriver::Get().PlaySpeechSample(degree);
        co_await Delay(1000ms, run->Token());
    }
}

Task<void> Game::CycleModeGameLoop()
{
    const auto run = gameCancellation_;
    constexpr auto degreeCount = MusicTheory::ChromaticDegrees.size();
    std::size_t position = 0;
    for (;;) {
        run->Token().ThrowIfCancellationRequested();
        MaybeChangeOctave();

        // On to the next allowed degree. The selection is read at every step, as it may change
        // between notes. Bounded to one turn: a selection that holds no degree label would
        // otherwise spin here for ever; after a fruitless turn it plays as an empty selection
        // does, every degree in turn.
        for (std::size_t step = 0; step < degreeCount; ++step) {
            const auto allowed = AllowedDegreeStrings();
            if (allowed.empty() || Contains(allowed, MusicTheory::ChromaticDegrees[position]))
                break;
            run->Token().ThrowIfCancellationRequested();
            position = (position + 1) % degreeCount;
        }

        // A new tonic and the cadence come only at the start of a pass: at the lowest allowed
        // degree, the first of the options, which the view model keeps in chromatic order.
        const auto allowed = AllowedDegreeStrings();
        if (!allowed.empty()
            && MusicTheory::IndexOf(MusicTheory::ChromaticDegrees, allowed.front())
                == static_cast<std::int32_t>(position)) {
            MaybeChangeTonic();
            co_await MaybePlayCadence();
        }

        co_await PlayScaleNote(std::string(MusicTheory::ChromaticDegrees[position]), kShown,
            kCycleNoteMs, kCurrentOctave, kTriadInDiatonics, run);
        position = (position + 1) % degreeCount;
        co_await Delay(200ms, run->Token());
    }
}

} // namespace Sorvane
