#pragma once

#include "Models/Chord.h"

#include <cstdint>
#include <string_view>

namespace Sorvane {

// Everything the game and the answer controls sound goes through this interface. Single notes and
// chords sound on the instrument channel (0) at velocity 127, the drone on its own channel (5) at
// the velocity given. Every call returns at once; none reports what the synthesiser did.
class IAudioDriver
{
public:
    virtual ~IAudioDriver() = default;

    // Releases whatever sounds on the instrument channel, then sounds the keys in order.
    virtual void PlayChord(const Chord& chord) = 0;
    // Releases the keys in order; nothing else.
    virtual void ReleaseChord(const Chord& chord) = 0;
    // Adds a key to whatever already sounds.
    virtual void PlayNote(std::int32_t key) = 0;
    virtual void ReleaseNote(std::int32_t key) = 0;
    // Releases everything on the instrument channel.
    virtual void StopNotes() = 0;
    // Replaces a sounding drone; velocity 0 is silent.
    virtual void StartDrone(std::int32_t key, std::int32_t velocity) = 0;
    virtual void StopDrone() = 0;
    // Starts the spoken name of a degree once; nothing when there is no sample for the label.
    // Throws when the sample cannot be decoded.
    virtual void PlaySpeechSample(std::string_view degree) = 0;
    // Releases the synthesiser and the audio output; harmless twice.
    virtual void Dispose() = 0;

protected:
    IAudioDriver() = default;
    IAudioDriver(const IAudioDriver&) = default;
    IAudioDriver& operator=(const IAudioDriver&) = default;
};

} // namespace Sorvane
