#pragma once

#include "Audio/FluidSynthFunctions.h"

#include <memory>
#include <string>

namespace Sorvane {

// Owns FluidSynth's settings, synthesiser and audio driver. The constructor configures them, opens
// the sound output and loads the two SoundFonts: the instrument on channel 0 and the drone on
// channel 5, each at bank 0, preset 0. From then on the library's audio thread renders the
// synthesiser until Dispose.
class FluidSynth
{
public:
    // Throws std::runtime_error when the library cannot be loaded (the loader's message) or an
    // object cannot be created ("Failed to create LibFluidSynth..."), after releasing whatever it
    // had created. A SoundFont that cannot be loaded is not an error: its channel plays whatever
    // the library leaves there, or nothing.
    FluidSynth(const std::string& instrumentSoundFont, const std::string& droneSoundFont,
        const FluidSynthFunctions& functions = FluidSynthFunctions::Library());
    FluidSynth(const FluidSynth&) = delete;
    FluidSynth& operator=(const FluidSynth&) = delete;
    ~FluidSynth();

    // The synthesiser the notes, chords and drone are played on; null once disposed.
    fluid_synth_t* Synth() const { return synth_.get(); }
    const FluidSynthFunctions& Functions() const { return functions_; }

    // Stops the sound output, then releases the synthesiser and the settings. Later calls do
    // nothing.
    void Dispose();

private:
    template <typename Object>
    using Handle = std::unique_ptr<Object, void (*)(Object*)>;

    void Configure();
    void LoadSoundFonts(const std::string& instrument, const std::string& drone);

    FluidSynthFunctions functions_;
    // Declared in creation order, so that a constructor that fails half-way releases the audio
    // driver, then the synthesiser, then the settings, as Dispose does.
    Handle<fluid_settings_t> settings_;
    Handle<fluid_synth_t> synth_;
    Handle<fluid_audio_driver_t> audioDriver_;
    bool disposed_ = false;
};

} // namespace Sorvane
