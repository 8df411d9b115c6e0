#pragma once

#include "Audio/FluidSynthFunctions.h"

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

} // namespace Sorvane::Testing
