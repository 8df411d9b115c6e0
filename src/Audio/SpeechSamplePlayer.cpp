#include "Audio/SpeechSamplePlayer.h"

#include <stdexcept>

namespace Sorvane {

void SpeechSamplePlayer::Play(std::span<const std::uint8_t> wav)
{
    // Built apart and moved into the list only once it plays, so a sample that cannot be decoded
    // leaves nothing behind.
    std::list<Playing> started(1);
    auto& playing = started.front();
    // SFML only returns false and writes its reason to its own error stream.
    if (!playing.buffer.loadFromMemory(wav.data(), wav.size()))
        throw std::runtime_error("Failed to load sound buffer from memory");
    playing.sound.setBuffer(playing.buffer);
    playing.sound.play();
    sounds_.splice(sounds_.end(), started);
    // Only now: SFML closes the audio device when its last sound and buffer go, and opening it
    // again would delay this sample.
    ReleaseFinished();
}

// A sound plays on SFML's own thread for as long as it and its buffer live: releasing one that has
// not stopped would cut it off.
void SpeechSamplePlayer::ReleaseFinished()
{
    sounds_.remove_if(
        [](const Playing& playing) { return playing.sound.getStatus() == sf::Sound::Stopped; });
}

} // namespace Sorvane
