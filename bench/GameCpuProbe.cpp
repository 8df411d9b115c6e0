// The CPU the whole program takes while an Interactive game with the drone runs, over 30 s (or
// the seconds given): its App, window, view model, game and synthesiser driver on a real X
// display, the game answered with the pointer as a person would, each question right a little
// after it was asked. Every call the program makes on its synthesiser is written to a file, so
// that bench/BareSynthReplay.cpp plays the very same notes at the same moments on a bare
// FluidSynth, the baseline. Run side by side by bench/run-game-benchmarks.
//   game_cpu_probe <call file> [seconds]
// Prints one line: cpu_percent (of one core, all threads) and the number of calls.
#include "App.h"
#include "Audio/FluidAudioDriver.h"
#include "GameWatch.h"
#include "Interface.h"
#include "Models/Game.h"
#include "Models/SharedAudioDriver.h"
#include "Music.h"
#include "Platform/ProgramDirectory.h"
#include "ProcessCpu.h"
#include "Program.h"
#include "ViewModels/MainViewModel.h"

#include <QApplication>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Passes every call on to the program's driver and writes it down with its moment.
class LoggingDriver final : public Sorvane::IAudioDriver
{
public:
    explicit LoggingDriver(Sorvane::IAudioDriver& inner)
        : inner_(inner)
    { }

    void Start() { start_ = Clock::now(); }
    const std::vector<std::string>& Lines() const { return lines_; }

    void PlayChord(const Sorvane::Chord& chord) override
    {
        Log("chord", chord);
        inner_.PlayChord(chord);
    }
    void ReleaseChord(const Sorvane::Chord& chord) override
    {
        Log("release", chord);
        inner_.ReleaseChord(chord);
    }
    void PlayNote(std::int32_t key) override
    {
        Log("on", {key});
        inner_.PlayNote(key);
    }
    void ReleaseNote(std::int32_t key) override
    {
        Log("off", {key});
        inner_.ReleaseNote(key);
    }
    void StopNotes() override
    {
        Log("stop", {});
        inner_.StopNotes();
    }
    void StartDrone(std::int32_t key, std::int32_t velocity) override
    {
        Log("drone", {key, velocity});
        inner_.StartDrone(key, velocity);
    }
    void StopDrone() override
    {
        Log("nodrone", {});
        inner_.StopDrone();
    }
    void PlaySpeechSample(std::string_view degree) override { inner_.PlaySpeechSample(degree); }
    void Dispose() override { inner_.Dispose(); }

private:
    void Log(const char* operation, const std::vector<std::int32_t>& values)
    {
        const auto at =
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start_);
        std::string line = std::to_string(at.count()) + " " + operation;
        for (const auto value : values)
            line += " " + std::to_string(value);
        lines_.push_back(line);
    }

    Sorvane::IAudioDriver& inner_;
    Clock::time_point start_ = Clock::now();
    std::vector<std::string> lines_;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: game_cpu_probe <call file> [seconds]\n", stderr);
        return 2;
    }
    const std::string callFile = argv[1];
    const auto length = std::chrono::seconds(argc > 2 ? std::atoi(argv[2]) : 30);
    qputenv("QT_QPA_PLATFORM", "xcb");
    Sorvane::Program::QuietenQtLogging();
    Sorvane::FluidAudioDriver driver((Sorvane::ProgramDirectory() / "default.sf2").string());
    LoggingDriver logging(driver);
    Sorvane::SharedAudioDriver::Scope published(logging);

    double cpu = 0;
    {
        QApplication application(argc, argv);
        Sorvane::App app(application);
        if (!QTest::qWaitForWindowExposed(&app.MainWindow()))
            return 2;
        Sorvane::Testing::Interface ui(app.MainWindow());
        const Sorvane::Game& game = app.ViewModel().Game();
        if (!ui.ChooseMode(Sorvane::GameMode::Interactive))
            return 2;
        Sorvane::Testing::Pass(1s);

        logging.Start();
        const auto start = Clock::now();
        const double cpuAtStart = Sorvane::Bench::ProcessCpuSeconds();
        if (!ui.Play())
            return 2;
        const auto end = start + length;
        while (Clock::now() < end) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
            if (!Sorvane::Testing::WaitUntil(
                    [&] { return game.PendingQuizDegree().has_value(); }, left))
                break;
            const std::string asked = *game.PendingQuizDegree();
            Sorvane::Testing::Pass(std::min(left, std::chrono::milliseconds(700)));
            if (Clock::now() >= end)
                break;
            ui.ClickSegment(Sorvane::Testing::Music::SegmentOf(asked), 120ms);
            Sorvane::Testing::WaitUntil([&] { return !game.PendingQuizDegree(); }, 2s);
        }
        Sorvane::Testing::WaitUntil([&] { return Clock::now() >= end; }, length);
        cpu = Sorvane::Bench::ProcessCpuSeconds() - cpuAtStart;
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        cpu = 100.0 * cpu / elapsed;
        ui.Stop();
    }
    driver.Dispose();

    std::ofstream out(callFile);
    for (const auto& line : logging.Lines())
        out << line << '\n';
    std::printf("cpu_percent=%.2f calls=%zu\n", cpu, logging.Lines().size());
    return 0;
}
