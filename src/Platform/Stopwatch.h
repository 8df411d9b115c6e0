#pragma once

#include "Platform/Duration.h"
#include "Platform/Scheduler.h"

#include <cstdint>
#include <optional>

namespace Sorvane {

// Elapsed time on the current scheduler's monotonic clock (virtual time under a ManualScheduler),
// never the wall clock. A new stopwatch is stopped at zero. Reading a stopped one needs no
// scheduler; starting or reading a running one needs one installed on this thread.
class Stopwatch
{
public:
    static Stopwatch StartNew();

    bool IsRunning() const { return startedAt_.has_value(); }
    // Truncated to whole ticks.
    Duration Elapsed() const;
    // Truncated to whole milliseconds.
    std::int64_t ElapsedMilliseconds() const;

    // Stops and goes back to zero.
    void Reset() { startedAt_.reset(); }
    // Back to zero and running.
    void Restart();

private:
    Scheduler::Clock::duration Raw() const;

    std::optional<Scheduler::TimePoint> startedAt_;
};

} // namespace Sorvane
