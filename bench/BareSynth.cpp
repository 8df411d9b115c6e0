// The baseline for the program's idle cost: FluidSynth alone, set up as the program sets it up
// (the same back end and buffers, the same two SoundFonts beside the executable, the same
// channels and gain), linked the ordinary way. It prints "ready" once it sounds and then idles
// until it is terminated.
#include <fluidsynth.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <pthread.h>
#include <signal.h>

int main()
{
    // Blocked before the synthesiser starts its threads, which inherit the mask: the signal
    // that ends the program is taken by sigwait below, nowhere else.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    const auto directory = std::filesystem::read_symlink("/proc/self/exe").parent_path();

    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setstr(settings, "audio.driver", "pulseaudio");
    fluid_settings_setint(settings, "audio.period-size", 1024);
    fluid_settings_setint(settings, "audio.periods", 8);
    fluid_settings_setnum(settings, "synth.sample-rate", 44100.0);
    fluid_settings_setint(settings, "synth.polyphony", 128);
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "audio.realtime-prio", 0);
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_audio_driver_t* driver = synth ? new_fluid_audio_driver(settings, synth) : nullptr;
    if (!driver) {
        std::fputs("bare-synth: no audio output\n", stderr);
        return 1;
    }
    const int instrument = fluid_synth_sfload(synth, (directory / "default.sf2").c_str(), 1);
    const int drone = fluid_synth_sfload(synth, (directory / "warm pad.sf2").c_str(), 1);
    fluid_synth_program_select(synth, 0, instrument, 0, 0);
    fluid_synth_program_select(synth, 5, drone, 0, 0);
    fluid_synth_set_gain(synth, 2.0F);

    std::puts("ready");
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stop, &signal);

    delete_fluid_audio_driver(driver);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return 0;
}
