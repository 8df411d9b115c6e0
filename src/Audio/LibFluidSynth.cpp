#include "Audio/LibFluidSynth.h"

#include "Audio/NativeLibrary.h"

#include <cstring>
#include <stdexcept>

namespace Sorvane {
namespace {

const NativeLibrary& Library()
{
    // A failed load leaves this unset, so the next call tries again.
    static const NativeLibrary library(LibFluidSynth::FileName());
    return library;
}

// Looks a function up in the library. The declarations from <fluidsynth.h> only give the type:
// nothing here refers to the library's symbols at link time.
template <typename Function>
Function Bind(const char* name)
{
    const void* address = Library().Symbol(name);
    Function function;
    static_assert(sizeof function == sizeof address);
    std::memcpy(&function, &address, sizeof function);
    return function;
}

// The library loads a SoundFont's samples in an OpenMP parallel region, by default on a thread
// per core. The samples come out the same on one thread, and sooner here: starting the workers
// and their spinning afterwards cost more than they share; and no idle workers stay behind for
// the rest of the run. OpenMP's thread count is a setting of the calling thread alone, so only
// the loads it makes change. A library built without OpenMP has no such function.
void LoadOnTheCallingThreadOnly()
{
    using SetThreadCount = void (*)(int);
    static const SetThreadCount setThreadCount = []() -> SetThreadCount {
        try {
            // Found in the library's own dependencies, where its OpenMP runtime is.
            const void* address = Library().Symbol("omp_set_num_threads");
            SetThreadCount function;
            std::memcpy(&function, &address, sizeof function);
            return function;
        } catch (const std::runtime_error&) {
            return nullptr;
        }
    }();
    if (setThreadCount)
        setThreadCount(1);
}

} // namespace

// Each binding is a function-local static: bound on the first call, again on a later call if
// binding failed.
#define SORVANE_FLUID_BINDING(name) static const auto bound = Bind<decltype(&::name)>(#name)

const char* LibFluidSynth::FileName()
{
#if defined(_WIN32)
    return "libfluidsynth-3.dll";
#elif defined(__APPLE__)
    return "libfluidsynth.3.dylib";
#else
    return "libfluidsynth.so.3";
#endif
}

fluid_settings_t* LibFluidSynth::new_fluid_settings()
{
    SORVANE_FLUID_BINDING(new_fluid_settings);
    return bound();
}

void LibFluidSynth::delete_fluid_settings(fluid_settings_t* settings)
{
    SORVANE_FLUID_BINDING(delete_fluid_settings);
    bound(settings);
}

int LibFluidSynth::fluid_settings_setstr(
    fluid_settings_t* settings, const char* name, const char* str)
{
    SORVANE_FLUID_BINDING(fluid_settings_setstr);
    return bound(settings, name, str);
}

int LibFluidSynth::fluid_settings_setint(fluid_settings_t* settings, const char* name, int val)
{
    SORVANE_FLUID_BINDING(fluid_settings_setint);
    return bound(settings, name, val);
}

int LibFluidSynth::fluid_settings_setnum(fluid_settings_t* settings, const char* name, double val)
{
    SORVANE_FLUID_BINDING(fluid_settings_setnum);
    return bound(settings, name, val);
}

fluid_synth_t* LibFluidSynth::new_fluid_synth(fluid_settings_t* settings)
{
    SORVANE_FLUID_BINDING(new_fluid_synth);
    return bound(settings);
}

void LibFluidSynth::delete_fluid_synth(fluid_synth_t* synth)
{
    SORVANE_FLUID_BINDING(delete_fluid_synth);
    bound(synth);
}

int LibFluidSynth::fluid_synth_sfload(fluid_synth_t* synth, const char* filename, int reset_presets)
{
    SORVANE_FLUID_BINDING(fluid_synth_sfload);
    LoadOnTheCallingThreadOnly();
    return bound(synth, filename, reset_presets);
}

int LibFluidSynth::fluid_synth_noteon(fluid_synth_t* synth, int chan, int key, int vel)
{
    SORVANE_FLUID_BINDING(fluid_synth_noteon);
    return bound(synth, chan, key, vel);
}

int LibFluidSynth::fluid_synth_noteoff(fluid_synth_t* synth, int chan, int key)
{
    SORVANE_FLUID_BINDING(fluid_synth_noteoff);
    return bound(synth, chan, key);
}

int LibFluidSynth::fluid_synth_program_select(
    fluid_synth_t* synth, int chan, int sfont_id, int bank_num, int preset_num)
{
    SORVANE_FLUID_BINDING(fluid_synth_program_select);
    return bound(synth, chan, sfont_id, bank_num, preset_num);
}

fluid_audio_driver_t* LibFluidSynth::new_fluid_audio_driver(
    fluid_settings_t* settings, fluid_synth_t* synth)
{
    SORVANE_FLUID_BINDING(new_fluid_audio_driver);
    return bound(settings, synth);
}

void LibFluidSynth::delete_fluid_audio_driver(fluid_audio_driver_t* driver)
{
    SORVANE_FLUID_BINDING(delete_fluid_audio_driver);
    bound(driver);
}

int LibFluidSynth::fluid_synth_all_notes_off(fluid_synth_t* synth, int chan)
{
    SORVANE_FLUID_BINDING(fluid_synth_all_notes_off);
    return bound(synth, chan);
}

void LibFluidSynth::fluid_synth_set_gain(fluid_synth_t* synth, float gain)
{
    SORVANE_FLUID_BINDING(fluid_synth_set_gain);
    bound(synth, gain);
}

#undef SORVANE_FLUID_BINDING

} // namespace Sorvane
