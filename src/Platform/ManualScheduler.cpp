/*
 * Drives a virtual clock over a TimerQueue: posting files work at now plus its delay, and
 * advancing pops due entries one at a time, so work that running work posts or cancels is seen by
 * the next pop.
 */
#include "Platform/ManualScheduler.h"

#include <limits>
#include <stdexcept>

namespace Sorvane {

namespace {
// The largest id puts no bound on which entries PopDue may take.
constexpr auto kAnyId = std::numeric_limits<TimerId>::max();
}

TimerId ManualScheduler::PostDelayed(Clock::duration delay, std::function<void()> work)
{
    if (delay < Clock::duration::zero())
        throw std::invalid_argument("A timer cannot be due in the past.");
    return queue_.Add(now_ + delay, std::move(work));
}

void ManualScheduler::CancelTimer(TimerId id)
{
    queue_.Remove(id);
}

void ManualScheduler::AdvanceBy(Clock::duration duration)
{
    if (duration < Clock::duration::zero())
        throw std::invalid_argument("Virtual time only moves forward.");
    const auto target = now_ + duration;
    while (auto due = queue_.PopDue(target, kAnyId)) {
        // Each timer sees the clock at its own due instant.
        now_ = due->due;
        due->work();
    }
    now_ = target;
}

void ManualScheduler::RunUntilIdle()
{
    while (auto due = queue_.PopDue(now_, kAnyId))
        due->work();
}

} // namespace Sorvane
