#pragma once

#include "Models/IAudioDriver.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Sorvane::Testing {

// Passes every call on to the real driver, unchanged and at once, and keeps what the calls leave
// sounding: the keys held on the instrument channel, the drone, the last chord, and the spoken
// names started. It changes nothing of what is heard. GUI thread only, like its callers.
class TracingAudioDriver final : public IAudioDriver
{
public:
    using Clock = std::chrono::steady_clock;

    struct SpokenName
    {
        Clock::time_point at;
        std::string degree;
    };

    explicit TracingAudioDriver(IAudioDriver& inner)
        : inner_(inner)
    { }

    void PlayChord(const Chord& chord) override;
    void ReleaseChord(const Chord& chord) override;
    void PlayNote(std::int32_t key) override;
    void ReleaseNote(std::int32_t key) override;
    void StopNotes() override;
    void StartDrone(std::int32_t key, std::int32_t velocity) override;
    void StopDrone() override;
    void PlaySpeechSample(std::string_view degree) override;
    void Dispose() override;

    // Keys of the instrument channel that were struck and not released since.
    const std::set<std::int32_t>& HeldKeys() const { return held_; }
    // The drone's key while one was started and not stopped (also at velocity 0).
    std::optional<std::int32_t> Drone() const { return drone_; }
    // The keys of the latest chord, and when it was struck.
    const std::vector<std::int32_t>& LastChord() const { return lastChord_; }
    const std::vector<SpokenName>& SpokenNames() const { return spoken_; }
    // When a note, chord or drone was last struck; none before the first.
    std::optional<Clock::time_point> LastStruck() const { return lastStruck_; }

private:
    IAudioDriver& inner_;
    std::set<std::int32_t> held_;
    std::optional<std::int32_t> drone_;
    std::vector<std::int32_t> lastChord_;
    std::vector<SpokenName> spoken_;
    std::optional<Clock::time_point> lastStruck_;
};

} // namespace Sorvane::Testing
