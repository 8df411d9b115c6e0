#pragma once

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <cstddef>
#include <cstdint>
#include <list>
#include <span>

namespace Sorvane {

// Plays WAV samples held in memory through SFML, each once, overlapping freely. Each sound is
// kept until it has played to its end, then released on a later call.
class SpeechSamplePlayer
{
public:
    SpeechSamplePlayer() = default;
    SpeechSamplePlayer(const SpeechSamplePlayer&) = delete;
    SpeechSamplePlayer& operator=(const SpeechSamplePlayer&) = delete;

    // Decodes the sample and starts it; returns at once. Throws std::runtime_error("Failed to
    // load sound buffer from memory") when SFML cannot decode it, leaving nothing playing.
    void Play(std::span<const std::uint8_t> wav);

    // The sounds kept because they had not finished when last looked at.
    std::size_t Held() const { return sounds_.size(); }

private:
    // The buffer is declared first so that the sound playing it goes first.
    struct Playing
    {
        sf::SoundBuffer buffer;
        sf::Sound sound;
    };

    void ReleaseFinished();

    std::list<Playing> sounds_;
};

} // namespace Sorvane
