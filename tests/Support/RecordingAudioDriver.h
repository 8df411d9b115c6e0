#pragma once

#include "Models/IAudioDriver.h"
#include "Platform/Scheduler.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Sorvane::Testing {

// An audio driver that sounds nothing and remembers every call, stamped with the current
// scheduler's clock (milliseconds since it started, which is virtual time under a
// ManualScheduler). It also follows what would be sounding, so a test can ask whether every
// note was released.
class RecordingAudioDriver final : public IAudioDriver
{
public:
    struct Call
    {
        std::int64_t atMs = 0;
        std::string operation;
        std::vector<std::int32_t> keys;
        std::int32_t velocity = 0;
        std::string degree;

        bool operator==(const Call&) const = default;
    };

    void PlayChord(const Chord& chord) override;
    void ReleaseChord(const Chord& chord) override;
    void PlayNote(std::int32_t key) override;
    void ReleaseNote(std::int32_t key) override;
    void StopNotes() override;
    void StartDrone(std::int32_t key, std::int32_t velocity) override;
    void StopDrone() override;
    void PlaySpeechSample(std::string_view degree) override;
    void Dispose() override;

    const std::vector<Call>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }

    // The calls as one line, "0 PlayNote 60 | 500 ReleaseNote 60 | ...": compact to compare.
    std::string Trace() const;

    // Keys on the instrument channel that were sounded and not released yet, with their count.
    const std::map<std::int32_t, int>& SoundingKeys() const { return sounding_; }
    // The drone key and velocity while a drone sounds.
    std::optional<std::pair<std::int32_t, std::int32_t>> Drone() const { return drone_; }
    int DisposeCount() const { return disposeCount_; }

    // Makes PlaySpeechSample throw, as a sample that cannot be decoded does.
    void FailSpeechSamplesWith(std::string message) { speechFailure_ = std::move(message); }

private:
    void Record(std::string operation, std::vector<std::int32_t> keys = {},
        std::int32_t velocity = 0, std::string degree = {});

    std::vector<Call> calls_;
    std::map<std::int32_t, int> sounding_;
    std::optional<std::pair<std::int32_t, std::int32_t>> drone_;
    std::optional<std::string> speechFailure_;
    int disposeCount_ = 0;
};

} // namespace Sorvane::Testing
