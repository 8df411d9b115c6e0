#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <utility>

namespace Sorvane {

using TimerId = std::uint64_t;

// Where the game's asynchronous work resumes: the GUI thread's event loop in the program,
// virtual time in tests. Work due at the same instant runs in the order it was posted.
//
// Everything that waits on a scheduler runs on one thread, the one the scheduler is installed
// on and runs its work on: the tasks, delays, answer waits and cancellations of the platform layer
// take no locks and must not be touched from another thread. A scheduler must outlive every wait
// on it: a pending wait holds on to it to withdraw its timer when the wait ends or is destroyed.
class Scheduler
{
public:
    using Clock = std::chrono::steady_clock;
    using TimePoint = Clock::time_point;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    virtual ~Scheduler() = default;

    TimerId Post(std::function<void()> work)
    {
        return PostDelayed(Clock::duration::zero(), std::move(work));
    }
    virtual TimerId PostDelayed(Clock::duration delay, std::function<void()> work) = 0;
    // Harmless for a timer that has run or was cancelled already.
    virtual void CancelTimer(TimerId id) = 0;
    // Monotonic; never the wall clock.
    virtual TimePoint Now() const = 0;

    // The scheduler installed for this thread; throws std::logic_error when there is none. A
    // wait takes the current scheduler when it suspends and keeps using that one.
    static Scheduler& Current();
    static Scheduler* TryCurrent();

private:
    friend class ScopedCurrentScheduler;
    static Scheduler*& CurrentSlot();
};

// Installs a scheduler as the current one for its lifetime, restoring the previous one after.
class ScopedCurrentScheduler
{
public:
    explicit ScopedCurrentScheduler(Scheduler& scheduler);
    ScopedCurrentScheduler(const ScopedCurrentScheduler&) = delete;
    ScopedCurrentScheduler& operator=(const ScopedCurrentScheduler&) = delete;
    ~ScopedCurrentScheduler();

private:
    Scheduler* previous_;
};

} // namespace Sorvane
