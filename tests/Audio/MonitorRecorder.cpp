/*
 * Records a PulseAudio monitor by running parec under timeout in a child process whose stdout is a
 * pipe. A reader thread turns the pipe's bytes into float samples, appends them under mutex_, logs
 * each block's arrival time and count, and wakes waiters. Count, Samples, WaitForSamples and
 * SampleAt read the same state under that mutex. The destructor signals the child, joins the
 * reader and only then closes the pipe and reaps the child.
 */
#include "MonitorRecorder.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>

// posix_spawnp needs the environment explicitly; declaring environ passes the test process's own
// environment to the child.
extern char** environ;

namespace Sorvane::Testing {

MonitorRecorder::MonitorRecorder(const std::string& sink, std::chrono::seconds limit)
{
    std::array<int, 2> pipe{};
    // O_CLOEXEC on both ends keeps the original descriptors out of the child. Only the dup2 copy
    // on STDOUT survives exec, because dup2 clears the flag.
    if (pipe2(pipe.data(), O_CLOEXEC) != 0)
        throw std::runtime_error("pipe2 failed");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    // Stdin comes from /dev/null so the child never reads the test runner's terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    // Records from the sink's monitor source; a sink "x" gives "--device=x.monitor".
    const std::string device = "--device=" + sink + ".monitor";
    // "timeout" ends the recorder even if this process dies without stopping it.
    std::vector<std::string> arguments{"timeout", "-s", "KILL", std::to_string(limit.count()),
        "parec", device, "--format=float32le", "--rate=44100", "--channels=1", "--raw",
        "--latency-msec=10"};
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // posix_spawnp searches PATH for "timeout" and returns an error number rather than setting
    // errno, hence strerror(result) below.
    const int result = posix_spawnp(&child_, "timeout", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or read would never see end of file once the child
    // exits.
    close(pipe[1]);
    if (result != 0) {
        close(pipe[0]);
        throw std::runtime_error(std::string("cannot start parec: ") + std::strerror(result));
    }
    output_ = pipe[0];
    // The reader starts only after output_ is set, since Read uses it at once.
    reader_ = std::thread([this] { Read(); });
}

MonitorRecorder::~MonitorRecorder()
{
    kill(child_, SIGTERM);
    // Joining before close keeps the reader from reading a descriptor that has been closed or
    // reused.
    reader_.join();
    close(output_);
    int status = 0;
    waitpid(child_, &status, 0);
}

void MonitorRecorder::Read()
{
    std::array<char, 4096> block{};
    std::vector<char> pending;
    for (;;) {
        // A return of 0 (end of file) or an error ends the thread.
        const ssize_t got = read(output_, block.data(), block.size());
        if (got <= 0)
            return;
        pending.insert(pending.end(), block.begin(), block.begin() + got);
        // pending keeps the bytes of a partial float across reads. For example a 4094-byte read
        // gives 1023 floats (4092 bytes) and leaves 2 bytes for the next read.
        const std::size_t whole = pending.size() / sizeof(float);
        {
            std::lock_guard lock(mutex_);
            const std::size_t old = samples_.size();
            samples_.resize(old + whole);
            std::memcpy(samples_.data() + old, pending.data(), whole * sizeof(float));
            // An arrival is noted only when samples were added, and its count is the running
            // total, which SampleAt relies on.
            if (whole > 0)
                arrivals_.push_back({std::chrono::steady_clock::now(), samples_.size()});
        }
        pending.erase(pending.begin(), pending.begin() + static_cast<long>(whole * sizeof(float)));
        // Notifying after the lock is released lets woken waiters take the mutex at once.
        arrived_.notify_all();
    }
}

bool MonitorRecorder::WaitForSamples(std::size_t count, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex_);
    // The predicate guards against spurious wakeups and returns true at once if enough samples are
    // already there.
    return arrived_.wait_for(lock, timeout, [&] { return samples_.size() >= count; });
}

std::size_t MonitorRecorder::Count() const
{
    std::lock_guard lock(mutex_);
    return samples_.size();
}

std::vector<float> MonitorRecorder::Samples(std::size_t from, std::size_t to) const
{
    std::lock_guard lock(mutex_);
    // Clamping makes any range past the end, or with from after to, give an empty or shortened
    // copy instead of failing.
    to = std::min(to, samples_.size());
    from = std::min(from, to);
    return {samples_.begin() + static_cast<long>(from), samples_.begin() + static_cast<long>(to)};
}

std::vector<float> MonitorRecorder::Samples(std::size_t from) const
{
    // size_t(-1) is the largest index, which the clamp turns into "up to the latest sample".
    return Samples(from, static_cast<std::size_t>(-1));
}

std::size_t MonitorRecorder::SampleAt(std::chrono::steady_clock::time_point moment) const
{
    using Seconds = std::chrono::duration<double>;
    constexpr auto kNear = std::chrono::seconds(3);
    std::lock_guard lock(mutex_);
    // The moment at which sample 0 was played, by each arrival near the moment: the earliest is
    // the one delayed least.
    std::optional<std::chrono::steady_clock::time_point> start;
    const auto consider = [&](const Arrival& arrival) {
        // A block counted up to sample n was played no later than n/44100 seconds before it
        // arrived. For example a total of 44100 arriving at time t puts sample 0 at t minus 1 s or
        // earlier.
        const auto played = arrival.at
            - std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                Seconds(double(arrival.count) / kSampleRate));
        if (!start || played < *start)
            start = played;
    };
    for (const Arrival& arrival : arrivals_) {
        if (arrival.at > moment - kNear && arrival.at < moment + kNear)
            consider(arrival);
    }
    // With no arrival near the moment, every arrival is used instead.
    if (!start) {
        for (const Arrival& arrival : arrivals_)
            consider(arrival);
    }
    // With nothing recorded, or a moment before sample 0, the result is 0.
    if (!start || moment <= *start)
        return 0;
    // Converts elapsed time to samples: 0.5 s after the start gives 22050.
    return static_cast<std::size_t>(Seconds(moment - *start).count() * kSampleRate);
}

std::optional<std::size_t> FirstSound(const std::vector<float>& samples)
{
    // Any magnitude above 1e-3 counts as sound. Returns nullopt when every sample is at or below
    // it, including for an empty recording.
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (std::fabs(samples[i]) > 1e-3F)
            return i;
    return std::nullopt;
}

} // namespace Sorvane::Testing
