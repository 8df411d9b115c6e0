// From a click on the circle of fifths to the note's first sound in the sound server's sink, in
// the whole program (its App, window, view model and synthesiser driver, on a real X display),
// side by side with a bare FluidSynth of the same settings from its note-on to the first sound:
//   eval "$(scripts/start-audio-server)"; eval "$(scripts/start-display-server)"
//   build/bench/click_to_sound_benchmark [rounds]
// Each round measures both, in turns, on the same sink, and the medians over the rounds (20
// unless given) are compared with the targets: under 40 ms, and within 10 % of the bare figure.
// The recorder's own delay is in both figures alike.
#include "App.h"
#include "Audio/FluidAudioDriver.h"
#include "BareFluidSynth.h"
#include "GameWatch.h"
#include "Interface.h"
#include "Models/SharedAudioDriver.h"
#include "MonitorRecorder.h"
#include "Platform/ProgramDirectory.h"
#include "Program.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Sorvane::Testing::FirstSound;
using Sorvane::Testing::MonitorRecorder;

constexpr double kRate = MonitorRecorder::kSampleRate;

// One measurement: in silence, wait for a block of the recording, act, find the first sound
// after the block. The block's last sample left the sink when the block arrived, so the sound's
// index tells when it sounded. Milliseconds, or none when nothing was heard.
std::optional<double> Measure(
    MonitorRecorder& recorder, const std::function<void()>& act, const std::function<void()>& undo)
{
    // The event loop runs meanwhile, and the sink falls silent.
    Sorvane::Testing::Pass(800ms);
    const std::size_t mark = recorder.Count();
    recorder.WaitForSamples(mark + 1, 1s);
    const auto blockArrived = Clock::now();
    const std::size_t blockEnd = recorder.Count();
    const auto acted = Clock::now();
    act();
    recorder.WaitForSamples(blockEnd + static_cast<std::size_t>(kRate / 2), 2s);
    undo();
    const auto onset = FirstSound(recorder.Samples(blockEnd));
    if (!onset)
        return std::nullopt;
    return 1000.0
        * (double(*onset) / kRate - std::chrono::duration<double>(acted - blockArrived).count());
}

// The machine's load averages over 1, 5 and 15 minutes.
std::string Load()
{
    double one = 0;
    double five = 0;
    double fifteen = 0;
    if (FILE* file = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(file, "%lf %lf %lf", &one, &five, &fifteen) != 3)
            one = five = fifteen = 0;
        std::fclose(file);
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", one, five, fifteen);
    return text;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const char* sink = std::getenv("SORVANE_AUDIO_SINK");
    if (!sink) {
        std::fputs("no sound server: eval \"$(scripts/start-audio-server)\" first\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    Sorvane::Program::QuietenQtLogging();

    MonitorRecorder recorder(sink, std::chrono::minutes(10));
    if (!recorder.WaitForSamples(1, 10s)) {
        std::fputs("nothing recorded from the sink\n", stderr);
        return 2;
    }
    Sorvane::FluidAudioDriver driver((Sorvane::ProgramDirectory() / "default.sf2").string());
    Sorvane::SharedAudioDriver::Scope published(driver);
    BareFluidSynth bare;
    if (!bare.Sounds()) {
        std::fputs("the bare synthesiser has no audio output\n", stderr);
        return 2;
    }

    int exitStatus = 0;
    {
        QApplication application(argc, argv);
        Sorvane::App app(application);
        if (!QTest::qWaitForWindowExposed(&app.MainWindow())) {
            std::fputs("the window did not appear\n", stderr);
            return 2;
        }
        Sorvane::Testing::Interface ui(app.MainWindow());
        // The circle's first segment sounds the tonic, C in octave 4: key 60, as the bare
        // synthesiser plays it.

        std::vector<double> program;
        std::vector<double> baseline;
        for (int round = 0; round < rounds; ++round) {
            const auto clickToSound = [&] {
                return Measure(
                    recorder, [&] { ui.PressSegment(0); }, [&] { ui.ReleaseSegment(0); });
            };
            const auto noteOnToSound = [&] {
                return Measure(
                    recorder,
                    [&] {
                        fluid_synth_noteon(bare.synth, BareFluidSynth::kInstrumentChannel, 60, 127);
                    },
                    [&] {
                        fluid_synth_noteoff(bare.synth, BareFluidSynth::kInstrumentChannel, 60);
                    });
            };
            // In turns, so that a slow moment of the machine falls on both alike.
            const bool programFirst = round % 2 == 0;
            const auto first = programFirst ? clickToSound() : noteOnToSound();
            const auto second = programFirst ? noteOnToSound() : clickToSound();
            const auto& clicked = programFirst ? first : second;
            const auto& struck = programFirst ? second : first;
            if (!clicked || !struck) {
                std::fprintf(stderr, "round %d: a note was not heard\n", round + 1);
                exitStatus = 1;
                continue;
            }
            program.push_back(*clicked);
            baseline.push_back(*struck);
            std::fprintf(stderr, "round %d: click %.1f ms, bare note-on %.1f ms\n", round + 1,
                *clicked, *struck);
        }
        if (program.empty())
            return 1;
        const double clickMedian = Median(program);
        const double bareMedian = Median(baseline);
        std::printf("medians of %zu rounds (machine load %s)\n", program.size(), Load().c_str());
        std::printf("click on the circle to sound (program)   %6.1f ms\n", clickMedian);
        std::printf("note-on to sound (bare FluidSynth)        %6.1f ms\n", bareMedian);
        std::printf("click to sound: %.1f ms (target under 40), %+.1f %% of the bare figure "
                    "(target within 10 %%)\n",
            clickMedian, 100.0 * (clickMedian - bareMedian) / bareMedian);
    }
    driver.Dispose();
    return exitStatus;
}
