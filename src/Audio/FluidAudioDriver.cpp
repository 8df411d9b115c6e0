/*
 * Turns the game's audio requests into FluidSynth calls on the synthesiser the FluidSynth member
 * owns, and plays spoken degree names through the speech sample player. Notes and chords go to the
 * instrument channel at full velocity, the drone to its own channel. Every call goes through the
 * synthesiser's function table, so a test table sees them all. The destructor calls Dispose as
 * well.
 */
#include "Audio/FluidAudioDriver.h"

#include "Models/EmbeddedResources.h"
#include "Platform/ProgramDirectory.h"

namespace Sorvane {
namespace {

// These must match the channels FluidSynth selects the instrument and drone SoundFonts on, or
// notes go to a channel without the SoundFont meant for them.
constexpr int kInstrumentChannel = 0;
constexpr int kDroneChannel = 5;
constexpr int kInstrumentVelocity = 127;

std::string DroneSoundFont()
{
    return (ProgramDirectory() / "warm pad.sf2").string();
}

} // namespace

FluidAudioDriver::FluidAudioDriver(
    const std::string& instrumentSoundFont, const FluidSynthFunctions& functions)
    : synth_(instrumentSoundFont, DroneSoundFont(), functions)
{ }

FluidAudioDriver::~FluidAudioDriver()
{
    Dispose();
}

// The synthesiser's results are not looked at: a key or channel it refuses changes nothing.

void FluidAudioDriver::PlayChord(const Chord& chord)
{
    const auto& fluid = synth_.Functions();
    // Silences the previous chord first, so only the new chord's keys sound.
    fluid.fluid_synth_all_notes_off(synth_.Synth(), kInstrumentChannel);
    for (const auto key : chord)
        fluid.fluid_synth_noteon(synth_.Synth(), kInstrumentChannel, key, kInstrumentVelocity);
}

void FluidAudioDriver::ReleaseChord(const Chord& chord)
{
    for (const auto key : chord)
        synth_.Functions().fluid_synth_noteoff(synth_.Synth(), kInstrumentChannel, key);
}

void FluidAudioDriver::PlayNote(std::int32_t key)
{
    synth_.Functions().fluid_synth_noteon(
        synth_.Synth(), kInstrumentChannel, key, kInstrumentVelocity);
}

void FluidAudioDriver::ReleaseNote(std::int32_t key)
{
    synth_.Functions().fluid_synth_noteoff(synth_.Synth(), kInstrumentChannel, key);
}

void FluidAudioDriver::StopNotes()
{
    synth_.Functions().fluid_synth_all_notes_off(synth_.Synth(), kInstrumentChannel);
}

void FluidAudioDriver::StartDrone(std::int32_t key, std::int32_t velocity)
{
    const auto& fluid = synth_.Functions();
    // Only one drone sounds at a time: any earlier drone note stops before the new key starts.
    fluid.fluid_synth_all_notes_off(synth_.Synth(), kDroneChannel);
    fluid.fluid_synth_noteon(synth_.Synth(), kDroneChannel, key, velocity);
}

void FluidAudioDriver::StopDrone()
{
    synth_.Functions().fluid_synth_all_notes_off(synth_.Synth(), kDroneChannel);
}

void FluidAudioDriver::PlaySpeechSample(std::string_view degree)
{
    // A degree with no embedded sample plays nothing.
    if (const auto sample = EmbeddedResources::GetSpeechSample(degree))
        speech_.Play(*sample);
}

void FluidAudioDriver::Dispose()
{
    if (disposed_)
        return;
    synth_.Dispose();
    disposed_ = true;
}

} // namespace Sorvane
