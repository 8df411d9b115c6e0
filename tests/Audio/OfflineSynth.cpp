/*
 * Builds a FluidSynth function table in which creating the audio driver opens no device, and
 * renders the synthesiser's output on demand by calling fluid_synth_write_float directly.
 * new_fluid_synth is wrapped to remember the synthesiser it returns, which LastSynth hands back,
 * so a test can render the very synthesiser a driver built.
 */
#include "OfflineSynth.h"

#include "Audio/LibFluidSynth.h"
#include "Audio/NativeLibrary.h"

#include <algorithm>
#include <cstring>

namespace Sorvane::Testing {
namespace {

// Only its address is used: it gives driver creation a non-null pointer to return, and the
// matching delete does nothing with it.
char noDevice;
fluid_synth_t* lastSynth = nullptr;

using WriteFloat = decltype(&::fluid_synth_write_float);

WriteFloat BindWriteFloat()
{
    static const NativeLibrary library(LibFluidSynth::FileName());
    const void* address = library.Symbol("fluid_synth_write_float");
    WriteFloat function;
    // Copies the symbol's address into a function pointer bytewise, since standard C++ does not
    // convert a data pointer straight to a function pointer.
    std::memcpy(&function, &address, sizeof function);
    return function;
}

} // namespace

FluidSynthFunctions OfflineSynth::Functions()
{
    auto functions = FluidSynthFunctions::Library();
    functions.new_fluid_synth = [](fluid_settings_t* settings) {
        return lastSynth = LibFluidSynth::new_fluid_synth(settings);
    };
    functions.new_fluid_audio_driver = [](fluid_settings_t*, fluid_synth_t*) {
        return reinterpret_cast<fluid_audio_driver_t*>(&noDevice);
    };
    functions.delete_fluid_audio_driver = [](fluid_audio_driver_t*) {};
    return functions;
}

fluid_synth_t* OfflineSynth::LastSynth()
{
    return lastSynth;
}

std::vector<float> OfflineSynth::Render(fluid_synth_t* synth, double seconds)
{
    // Bound once, on the first render.
    static const WriteFloat writeFloat = BindWriteFloat();
    const auto frames = static_cast<int>(seconds * kSampleRate);
    std::vector<float> left(static_cast<std::size_t>(frames));
    std::vector<float> right(left.size());
    // Blocks of the synthesiser's own period, as an audio thread would ask for them.
    constexpr int kBlock = 64;
    // For one second, 44100 frames, this writes 689 full blocks and a last one of 4 frames, each
    // at its own offset in both channels.
    for (int done = 0; done < frames; done += kBlock) {
        const int count = std::min(kBlock, frames - done);
        writeFloat(synth, count, left.data(), done, 1, right.data(), done, 1);
    }
    // Averages the two channels into the left buffer, which is returned.
    for (std::size_t i = 0; i < left.size(); ++i)
        left[i] = 0.5F * (left[i] + right[i]);
    return left;
}

} // namespace Sorvane::Testing
