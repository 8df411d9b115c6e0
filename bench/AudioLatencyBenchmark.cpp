// The audio driver against a real sound server: how long it takes to open (with both SoundFonts)
// and the delay from a note-on to its first sound in the server's sink. Needs the server that
// scripts/start-audio-server starts:
//   eval "$(scripts/start-audio-server)" && build/bench/audio_benchmarks
// For the whole process's time and peak memory when it only opens the driver once:
//   /usr/bin/time -v build/bench/audio_benchmarks --benchmark_filter=OpenDriver
//     --benchmark_min_time=0
#include "Audio/FluidAudioDriver.h"
#include "MonitorRecorder.h"
#include "Platform/ProgramDirectory.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

namespace Sorvane {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Testing::FirstSound;
using Testing::MonitorRecorder;

constexpr double kRate = MonitorRecorder::kSampleRate;

// Each repetition: wait in silence for a block of the recording, play the note, find its first
// sample. The block's last sample left the sink when the block arrived, so the note's sample
// index tells when it sounded. The recorder's own delay is counted in: the figure is an upper
// bound.
void NoteOnToSound(benchmark::State& state)
{
    const char* sink = std::getenv("SORVANE_AUDIO_SINK");
    if (!sink) {
        state.SkipWithError("no sound server: eval \"$(scripts/start-audio-server)\" first");
        return;
    }
    MonitorRecorder recorder(sink);
    if (!recorder.WaitForSamples(1, 10s)) {
        state.SkipWithError("nothing recorded from the sink");
        return;
    }
    FluidAudioDriver driver((ProgramDirectory() / "default.sf2").string());
    std::this_thread::sleep_for(500ms);

    for (auto _ : state) {
        driver.StopNotes();
        std::this_thread::sleep_for(700ms);
        const std::size_t mark = recorder.Count();
        recorder.WaitForSamples(mark + 1, 1s);
        const auto blockArrived = Clock::now();
        const std::size_t blockEnd = recorder.Count();

        const auto noteOn = Clock::now();
        driver.PlayNote(69);
        recorder.WaitForSamples(blockEnd + static_cast<std::size_t>(kRate / 2), 2s);

        const auto onset = FirstSound(recorder.Samples(blockEnd));
        if (!onset) {
            state.SkipWithError("the note was not heard");
            return;
        }
        const double sounded =
            double(*onset) / kRate - std::chrono::duration<double>(noteOn - blockArrived).count();
        state.SetIterationTime(sounded);
    }
    driver.Dispose();
}

void OpenDriver(benchmark::State& state)
{
    const auto instrument = (ProgramDirectory() / "default.sf2").string();
    for (auto _ : state) {
        FluidAudioDriver driver(instrument);
        driver.Dispose();
    }
}

BENCHMARK(OpenDriver)->Unit(benchmark::kMillisecond);

BENCHMARK(NoteOnToSound)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(20)
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace Sorvane

BENCHMARK_MAIN();
