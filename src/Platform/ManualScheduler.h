#pragma once

#include "Platform/Scheduler.h"
#include "Platform/TimerQueue.h"

namespace Sorvane {

// Virtual time for tests: nothing runs until the test advances the clock, and then every timer
// runs at its own due instant, in due order.
class ManualScheduler final : public Scheduler
{
public:
    TimerId PostDelayed(Clock::duration delay, std::function<void()> work) override;
    void CancelTimer(TimerId id) override;
    TimePoint Now() const override { return now_; }

    // Runs everything due up to now + duration, then leaves the clock there.
    void AdvanceBy(Clock::duration duration);
    // Runs everything due at the current instant, including work that running work posts.
    void RunUntilIdle();

    // Time since the scheduler was created.
    Clock::duration Elapsed() const { return now_ - TimePoint{}; }
    std::size_t PendingCount() const { return queue_.Size(); }

private:
    TimePoint now_{};
    TimerQueue queue_;
};

} // namespace Sorvane
