/*
 * Creates the FluidSynth settings, then the synthesiser from them, then the audio driver from
 * both, and loads the two SoundFonts only once a driver exists; the destructor frees them in the
 * reverse order. Sounds tells callers whether that chain got as far as the driver, and the two
 * channel constants are where the instrument and drone programs are selected.
 */
#pragma once

// The synthesiser as the program sets it up (the same back end and buffers, the same two
// SoundFonts beside the executable, the same channels and gain), linked the ordinary way: the
// baseline the program's sound is measured against.
#include <fluidsynth.h>

#include <filesystem>

struct BareFluidSynth
{
    // Callers send instrument notes to channel 0 and drone notes to channel 5, matching the
    // programs selected below.
    static constexpr int kInstrumentChannel = 0;
    static constexpr int kDroneChannel = 5;

    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;

    BareFluidSynth()
    {
        // Linux only; read_symlink throws std::filesystem::filesystem_error if the link cannot be
        // read.
        const auto directory = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        settings = new_fluid_settings();
        fluid_settings_setstr(settings, "audio.driver", "pulseaudio");
        fluid_settings_setint(settings, "audio.period-size", 1024);
        fluid_settings_setint(settings, "audio.periods", 8);
        fluid_settings_setnum(settings, "synth.sample-rate", 44100.0);
        fluid_settings_setint(settings, "synth.polyphony", 128);
        fluid_settings_setint(settings, "synth.reverb.active", 0);
        fluid_settings_setint(settings, "synth.chorus.active", 0);
        fluid_settings_setint(settings, "audio.realtime-prio", 0);
        synth = new_fluid_synth(settings);
        // Without a synthesiser no driver is attempted; either failure leaves driver null and
        // skips the SoundFont set-up.
        driver = synth ? new_fluid_audio_driver(settings, synth) : nullptr;
        if (!driver)
            return;
        // Each sfload result is the SoundFont id that program_select then uses, with bank 0 and
        // preset 0.
        const int instrument = fluid_synth_sfload(synth, (directory / "default.sf2").c_str(), 1);
        const int drone = fluid_synth_sfload(synth, (directory / "warm pad.sf2").c_str(), 1);
        fluid_synth_program_select(synth, kInstrumentChannel, instrument, 0, 0);
        fluid_synth_program_select(synth, kDroneChannel, drone, 0, 0);
        fluid_synth_set_gain(synth, 2.0F);
    }

    // The raw pointers are freed in the destructor, so a copy would free them twice.
    BareFluidSynth(const BareFluidSynth&) = delete;
    BareFluidSynth& operator=(const BareFluidSynth&) = delete;

    ~BareFluidSynth()
    {
        if (driver)
            delete_fluid_audio_driver(driver);
        if (synth)
            delete_fluid_synth(synth);
        // Freed last because the synthesiser and driver were built from these settings.
        delete_fluid_settings(settings);
    }

    bool Sounds() const { return driver != nullptr; }
};
