#include "Kit/QtScheduler.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace Sorvane {

QtScheduler::QtScheduler()
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    // The timer is the context: the connection ends with it, on its thread.
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Dispatch(); });
}

TimerId QtScheduler::PostDelayed(Clock::duration delay, std::function<void()> work)
{
    if (delay < Clock::duration::zero())
        throw std::invalid_argument("A timer cannot be due in the past.");
    const auto id = queue_.Add(Now() + delay, std::move(work));
    Rearm();
    return id;
}

void QtScheduler::CancelTimer(TimerId id)
{
    queue_.Remove(id);
    Rearm();
}

void QtScheduler::Dispatch()
{
    // Re-armed however the dispatch ends, so that the work after one that throws still runs.
    struct RearmOnExit
    {
        QtScheduler& scheduler;
        ~RearmOnExit() { scheduler.Rearm(); }
    } rearm{*this};

    // Only what was due and posted before this dispatch runs now: work that keeps posting
    // more cannot starve the event loop.
    const auto now = Now();
    const auto idLimit = queue_.NextId();
    while (auto due = queue_.PopDue(now, idLimit))
        due->work();
}

void QtScheduler::Rearm()
{
    const auto next = queue_.NextDue();
    if (!next) {
        timer_.stop();
        return;
    }
    // Round up so the timer never fires before the entry is due.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*next - Now());
    timer_.start(std::max(wait, std::chrono::milliseconds::zero()));
}

} // namespace Sorvane
