#pragma once

#include "Audio/FluidSynthFunctions.h"

#include <vector>

namespace Sorvane::Testing {

// The library's own FluidSynth functions, except that no sound device is opened: the synthesiser
// plays only when a test renders it, faster than real time and the same on every run. Whatever
// uses them (the audio driver itself) plays on a real synthesiser with the real SoundFonts.
class OfflineSynth
{
public:
    static constexpr int kSampleRate = 44100;

    OfflineSynth() = delete;

    static FluidSynthFunctions Functions();
    // The synthesiser those functions created last.
    static fluid_synth_t* LastSynth();

    // The next stretch of the synthesiser's output, both channels mixed to one.
    static std::vector<float> Render(fluid_synth_t* synth, double seconds);
};

} // namespace Sorvane::Testing
