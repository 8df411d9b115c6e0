#pragma once

#include <fluidsynth.h>

namespace Sorvane {

// The FluidSynth functions that the synthesiser's owner and the audio driver call, gathered in a
// table so that a test can stand in for some of them: to trace the calls, or to keep a real
// synthesiser but open no sound device and render it offline.
struct FluidSynthFunctions
{
    decltype(&::new_fluid_settings) new_fluid_settings;
    decltype(&::delete_fluid_settings) delete_fluid_settings;
    decltype(&::fluid_settings_setstr) fluid_settings_setstr;
    decltype(&::fluid_settings_setint) fluid_settings_setint;
    decltype(&::fluid_settings_setnum) fluid_settings_setnum;
    decltype(&::new_fluid_synth) new_fluid_synth;
    decltype(&::delete_fluid_synth) delete_fluid_synth;
    decltype(&::fluid_synth_sfload) fluid_synth_sfload;
    decltype(&::fluid_synth_noteon) fluid_synth_noteon;
    decltype(&::fluid_synth_noteoff) fluid_synth_noteoff;
    decltype(&::fluid_synth_program_select) fluid_synth_program_select;
    decltype(&::new_fluid_audio_driver) new_fluid_audio_driver;
    decltype(&::delete_fluid_audio_driver) delete_fluid_audio_driver;
    decltype(&::fluid_synth_all_notes_off) fluid_synth_all_notes_off;
    decltype(&::fluid_synth_set_gain) fluid_synth_set_gain;

    // The library's functions (LibFluidSynth), each bound the first time it is called.
    static FluidSynthFunctions Library();
};

} // namespace Sorvane
