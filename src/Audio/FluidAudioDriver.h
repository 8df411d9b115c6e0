#pragma once

#include "Audio/FluidSynth.h"
#include "Audio/SpeechSamplePlayer.h"
#include "Models/IAudioDriver.h"

#include <string>

namespace Sorvane {

// The program's audio driver: notes, chords and the drone on a FluidSynth synthesiser, the spoken
// degree names from the embedded samples through SFML.
class FluidAudioDriver final : public IAudioDriver
{
public:
    // Opens the synthesiser with the given instrument SoundFont and "warm pad.sf2" from the
    // program's directory as the drone. The synthesiser's failures pass through unchanged.
    explicit FluidAudioDriver(const std::string& instrumentSoundFont,
        const FluidSynthFunctions& functions = FluidSynthFunctions::Library());
    FluidAudioDriver(const FluidAudioDriver&) = delete;
    FluidAudioDriver& operator=(const FluidAudioDriver&) = delete;
    ~FluidAudioDriver() override;

    void PlayChord(const Chord& chord) override;
    void ReleaseChord(const Chord& chord) override;
    void PlayNote(std::int32_t key) override;
    void ReleaseNote(std::int32_t key) override;
    void StopNotes() override;
    void StartDrone(std::int32_t key, std::int32_t velocity) override;
    void StopDrone() override;
    // Throws std::runtime_error("Failed to load sound buffer from memory") when SFML cannot
    // decode the sample.
    void PlaySpeechSample(std::string_view degree) override;
    // Leaves spoken names that are still playing to finish.
    void Dispose() override;

private:
    FluidSynth synth_;
    bool disposed_ = false;
    SpeechSamplePlayer speech_;
};

} // namespace Sorvane
