#pragma once

#include "Audio/FluidSynthFunctions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Sorvane::Testing {

// Stands in for every FluidSynth function and writes each call into a log, one line a call, with
// the handles named: "S" the settings, "Y" the synthesiser, "D" the audio driver, "?" anything
// else. For example "fluid_synth_noteon Y 0 60 127". SoundFont ids count from 1 per synthesiser.
class FakeFluidSynth
{
public:
    enum class Failure
    {
        None,
        Settings,
        Synthesiser,
        AudioDriver,
    };

    FakeFluidSynth() = delete;

    static FluidSynthFunctions Functions();
    // Clears the log and makes every object creatable again.
    static void Reset();
    // Makes the creation of one object return null.
    static void FailToCreate(Failure failure);
    static const std::vector<std::string>& Log();
};

// A test that starts and ends with a fresh fake.
class FakeFluidSynthTest : public ::testing::Test
{
protected:
    void SetUp() override { FakeFluidSynth::Reset(); }
    void TearDown() override { FakeFluidSynth::Reset(); }

    // The calls so far, and a fresh log for what follows.
    static std::vector<std::string> TakeLog()
    {
        auto log = FakeFluidSynth::Log();
        FakeFluidSynth::Reset();
        return log;
    }
};

} // namespace Sorvane::Testing
