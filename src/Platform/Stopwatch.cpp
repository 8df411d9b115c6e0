/*
 * Keeps only a start instant on the current scheduler's clock; both readings truncate the same raw
 * difference, and a stopped watch reads zero without asking for a scheduler.
 */
#include "Platform/Stopwatch.h"

#include <chrono>

namespace Sorvane {

Stopwatch Stopwatch::StartNew()
{
    Stopwatch stopwatch;
    stopwatch.Restart();
    return stopwatch;
}

Duration Stopwatch::Elapsed() const
{
    return std::chrono::duration_cast<Duration>(Raw());
}

std::int64_t Stopwatch::ElapsedMilliseconds() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Raw()).count();
}

void Stopwatch::Restart()
{
    startedAt_ = Scheduler::Current().Now();
}

Scheduler::Clock::duration Stopwatch::Raw() const
{
    if (!startedAt_)
        return Scheduler::Clock::duration::zero();
    // Uses whichever scheduler is current at reading time.
    return Scheduler::Current().Now() - *startedAt_;
}

} // namespace Sorvane
