#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Sorvane::Testing {

// Records what a PulseAudio sink plays, through its monitor, as mono 32-bit float samples at
// 44100 Hz, by running the sound server's own recorder (parec) in a child process. The child is
// bounded in time (five minutes unless given), so a test can never hang on it.
class MonitorRecorder
{
public:
    static constexpr int kSampleRate = 44100;

    explicit MonitorRecorder(
        const std::string& sink, std::chrono::seconds limit = std::chrono::minutes(5));
    MonitorRecorder(const MonitorRecorder&) = delete;
    MonitorRecorder& operator=(const MonitorRecorder&) = delete;
    ~MonitorRecorder();

    // Waits until at least this many samples have arrived; false if they have not in time.
    bool WaitForSamples(std::size_t count, std::chrono::milliseconds timeout);
    std::size_t Count() const;
    // A copy of the samples from one index to another (or to the latest).
    std::vector<float> Samples(std::size_t from, std::size_t to) const;
    std::vector<float> Samples(std::size_t from) const;

    // The index of the sample that the sink played at a moment of the steady clock, as near as
    // the recording tells: a block of samples arrives some time after its last sample was
    // played, never before, so the block that arrived soonest after playing fixes the relation.
    // Only the arrivals within a few seconds of the moment count, so samples the recorder lost
    // far away do not shift it. May lie beyond the samples recorded so far.
    std::size_t SampleAt(std::chrono::steady_clock::time_point moment) const;

private:
    void Read();

    pid_t child_ = -1;
    int output_ = -1;
    std::thread reader_;
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<float> samples_;
    // When each block arrived, and how many samples there were with it.
    struct Arrival
    {
        std::chrono::steady_clock::time_point at;
        std::size_t count;
    };
    std::vector<Arrival> arrivals_;
};

// The index of the first sample of any size. The null sink is digitally silent, so on its
// recording this is where the first sound played into it begins.
std::optional<std::size_t> FirstSound(const std::vector<float>& samples);

} // namespace Sorvane::Testing
