#include "Audio/FluidSynth.h"

#include <stdexcept>

namespace Sorvane {
namespace {

constexpr int kInstrumentChannel = 0;
constexpr int kDroneChannel = 5;
constexpr float kGain = 2.0F;

// The sound system FluidSynth plays through on this operating system; null where there is none.
const char* AudioBackend()
{
#if defined(_WIN32)
    return "dsound";
#elif defined(__linux__)
    return "pulseaudio";
#elif defined(__APPLE__)
    return "coreaudio";
#else
    return nullptr;
#endif
}

} // namespace

FluidSynth::FluidSynth(const std::string& instrumentSoundFont, const std::string& droneSoundFont,
    const FluidSynthFunctions& functions)
    : functions_(functions)
    , settings_(functions_.new_fluid_settings(), functions_.delete_fluid_settings)
    , synth_(nullptr, functions_.delete_fluid_synth)
    , audioDriver_(nullptr, functions_.delete_fluid_audio_driver)
{
    if (!settings_)
        throw std::runtime_error("Failed to create LibFluidSynthsettings");
    Configure();

    synth_.reset(functions_.new_fluid_synth(settings_.get()));
    if (!synth_)
        throw std::runtime_error("Failed to create LibFluidSynthsynthesizer");

    audioDriver_.reset(functions_.new_fluid_audio_driver(settings_.get(), synth_.get()));
    if (!audioDriver_)
        throw std::runtime_error("Failed to create LibFluidSynthaudio driver");

    LoadSoundFonts(instrumentSoundFont, droneSoundFont);
    functions_.fluid_synth_set_gain(synth_.get(), kGain);
}

FluidSynth::~FluidSynth()
{
    Dispose();
}

void FluidSynth::Dispose()
{
    if (disposed_)
        return;
    // The audio thread reads the synthesiser: stop it before the synthesiser goes away.
    audioDriver_.reset();
    synth_.reset();
    settings_.reset();
    disposed_ = true;
}

// A setting the library refuses leaves its default in place; the results are not looked at.
void FluidSynth::Configure()
{
    const char* backend = AudioBackend();
    if (!backend)
        throw std::runtime_error("Operation is not supported on this platform.");
    auto* settings = settings_.get();
    functions_.fluid_settings_setstr(settings, "audio.driver", backend);
    functions_.fluid_settings_setint(settings, "audio.period-size", 1024);
    functions_.fluid_settings_setint(settings, "audio.periods", 8);
    // The sample rate is a real-valued synthesiser setting: FluidSynth has no "audio.sample-rate".
    functions_.fluid_settings_setnum(settings, "synth.sample-rate", 44100.0);
    functions_.fluid_settings_setint(settings, "synth.polyphony", 128);
    functions_.fluid_settings_setint(settings, "synth.reverb.active", 0);
    functions_.fluid_settings_setint(settings, "synth.chorus.active", 0);
    functions_.fluid_settings_setint(settings, "audio.realtime-prio", 0);
}

// A SoundFont that cannot be loaded is not reported: its program selection then fails as well,
// and the construction goes on. Both fonts are loaded before either channel is set.
void FluidSynth::LoadSoundFonts(const std::string& instrument, const std::string& drone)
{
    auto* synth = synth_.get();
    const int instrumentId = functions_.fluid_synth_sfload(synth, instrument.c_str(), 1);
    const int droneId = functions_.fluid_synth_sfload(synth, drone.c_str(), 1);
    functions_.fluid_synth_program_select(synth, kInstrumentChannel, instrumentId, 0, 0);
    functions_.fluid_synth_program_select(synth, kDroneChannel, droneId, 0, 0);
}

} // namespace Sorvane
