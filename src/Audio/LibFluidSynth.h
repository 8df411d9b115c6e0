#pragma once

#include <fluidsynth.h>

namespace Sorvane {

// The FluidSynth functions the program uses, with the library's own names and prototypes. The
// program does not link the library: it is opened at run time the first time any of these is
// called, and each function is bound the first time it is called, so a missing library shows up
// as an exception from the first call (which is new_fluid_settings) carrying the loader's message.
class LibFluidSynth
{
public:
    LibFluidSynth() = delete;

    // The library's file name on this operating system.
    static const char* FileName();

    static fluid_settings_t* new_fluid_settings();
    static void delete_fluid_settings(fluid_settings_t* settings);
    static int fluid_settings_setstr(fluid_settings_t* settings, const char* name, const char* str);
    static int fluid_settings_setint(fluid_settings_t* settings, const char* name, int val);
    static int fluid_settings_setnum(fluid_settings_t* settings, const char* name, double val);
    static fluid_synth_t* new_fluid_synth(fluid_settings_t* settings);
    static void delete_fluid_synth(fluid_synth_t* synth);
    static int fluid_synth_sfload(fluid_synth_t* synth, const char* filename, int reset_presets);
    static int fluid_synth_noteon(fluid_synth_t* synth, int chan, int key, int vel);
    static int fluid_synth_noteoff(fluid_synth_t* synth, int chan, int key);
    static int fluid_synth_program_select(
        fluid_synth_t* synth, int chan, int sfont_id, int bank_num, int preset_num);
    static fluid_audio_driver_t* new_fluid_audio_driver(
        fluid_settings_t* settings, fluid_synth_t* synth);
    static void delete_fluid_audio_driver(fluid_audio_driver_t* driver);
    static int fluid_synth_all_notes_off(fluid_synth_t* synth, int chan);
    static void fluid_synth_set_gain(fluid_synth_t* synth, float gain);
};

} // namespace Sorvane
