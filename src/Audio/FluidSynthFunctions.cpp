/*
 * Fills the function table with the LibFluidSynth wrappers, so the program's table binds each
 * FluidSynth function from the shared library on its first call rather than at link time.
 */
#include "Audio/FluidSynthFunctions.h"

#include "Audio/LibFluidSynth.h"

namespace Sorvane {

FluidSynthFunctions FluidSynthFunctions::Library()
{
    // Designated initialisers must follow the struct's field order; a field added to the table but
    // left out here is null.
    return {
        .new_fluid_settings = &LibFluidSynth::new_fluid_settings,
        .delete_fluid_settings = &LibFluidSynth::delete_fluid_settings,
        .fluid_settings_setstr = &LibFluidSynth::fluid_settings_setstr,
        .fluid_settings_setint = &LibFluidSynth::fluid_settings_setint,
        .fluid_settings_setnum = &LibFluidSynth::fluid_settings_setnum,
        .new_fluid_synth = &LibFluidSynth::new_fluid_synth,
        .delete_fluid_synth = &LibFluidSynth::delete_fluid_synth,
        .fluid_synth_sfload = &LibFluidSynth::fluid_synth_sfload,
        .fluid_synth_noteon = &LibFluidSynth::fluid_synth_noteon,
        .fluid_synth_noteoff = &LibFluidSynth::fluid_synth_noteoff,
        .fluid_synth_program_select = &LibFluidSynth::fluid_synth_program_select,
        .new_fluid_audio_driver = &LibFluidSynth::new_fluid_audio_driver,
        .delete_fluid_audio_driver = &LibFluidSynth::delete_fluid_audio_driver,
        .fluid_synth_all_notes_off = &LibFluidSynth::fluid_synth_all_notes_off,
        .fluid_synth_set_gain = &LibFluidSynth::fluid_synth_set_gain,
    };
}

} // namespace Sorvane
