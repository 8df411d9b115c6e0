// The baseline for the CPU of a running game: a bare FluidSynth, set up as the program sets it
// up, playing the very calls that bench/GameCpuProbe.cpp wrote down, at the same moments, for as
// long; then the CPU it took over that time (all its threads, as a share of one core).
//   bare_synth_replay <call file> [seconds]
#include "BareFluidSynth.h"
#include "ProcessCpu.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// One call as the program's driver makes it on the synthesiser.
void Play(const BareFluidSynth& bare, const std::string& operation, const std::vector<int>& values)
{
    constexpr int kInstrument = BareFluidSynth::kInstrumentChannel;
    constexpr int kDrone = BareFluidSynth::kDroneChannel;
    if (operation == "on") {
        fluid_synth_noteon(bare.synth, kInstrument, values.at(0), 127);
    } else if (operation == "off") {
        fluid_synth_noteoff(bare.synth, kInstrument, values.at(0));
    } else if (operation == "chord") {
        fluid_synth_all_notes_off(bare.synth, kInstrument);
        for (const int key : values)
            fluid_synth_noteon(bare.synth, kInstrument, key, 127);
    } else if (operation == "release") {
        for (const int key : values)
            fluid_synth_noteoff(bare.synth, kInstrument, key);
    } else if (operation == "stop") {
        fluid_synth_all_notes_off(bare.synth, kInstrument);
    } else if (operation == "drone") {
        fluid_synth_all_notes_off(bare.synth, kDrone);
        fluid_synth_noteon(bare.synth, kDrone, values.at(0), values.at(1));
    } else if (operation == "nodrone") {
        fluid_synth_all_notes_off(bare.synth, kDrone);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: bare_synth_replay <call file> [seconds]\n", stderr);
        return 2;
    }
    const auto length = std::chrono::seconds(argc > 2 ? std::atoi(argv[2]) : 30);
    struct Call
    {
        std::chrono::microseconds at;
        std::string operation;
        std::vector<int> values;
    };
    std::vector<Call> calls;
    std::ifstream in(argv[1]);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        long long at = 0;
        Call call;
        fields >> at >> call.operation;
        call.at = std::chrono::microseconds(at);
        for (int value = 0; fields >> value;)
            call.values.push_back(value);
        calls.push_back(std::move(call));
    }

    const BareFluidSynth bare;
    if (!bare.Sounds()) {
        std::fputs("bare_synth_replay: no audio output\n", stderr);
        return 1;
    }
    // As long as the program had between its start and the game.
    std::this_thread::sleep_for(1s);
    const auto start = Clock::now();
    const double cpuAtStart = Sorvane::Bench::ProcessCpuSeconds();
    for (const Call& call : calls) {
        if (call.at > length)
            break;
        std::this_thread::sleep_until(start + call.at);
        Play(bare, call.operation, call.values);
    }
    std::this_thread::sleep_until(start + length);
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("cpu_percent=%.2f calls=%zu\n",
        100.0 * (Sorvane::Bench::ProcessCpuSeconds() - cpuAtStart) / elapsed, calls.size());
    return 0;
}
