#pragma once

#include "Platform/Scheduler.h"
#include "Platform/TimerQueue.h"

#include <QTimer>

#include <cstddef>

namespace Sorvane {

// Runs the game's asynchronous work on the GUI thread's event loop. One precise single-shot
// timer is kept armed for the earliest due entry; the default coarse timers may be off by 5 %,
// which is audible on long notes. Made, used and destroyed on the GUI thread, and it must
// outlive every wait on it (see Scheduler).
//
// Work should not throw: Qt carries no exception through its event loop. One that throws all the
// same leaves the scheduler whole: the timer is re-armed for the work still queued before the
// exception goes on to whoever runs the event loop.
class QtScheduler final : public Scheduler
{
public:
    QtScheduler();

    TimerId PostDelayed(Clock::duration delay, std::function<void()> work) override;
    void CancelTimer(TimerId id) override;
    TimePoint Now() const override { return Clock::now(); }

    // How much work waits to run: every wait of a game and of a command that is still pending.
    std::size_t Pending() const { return queue_.Size(); }

private:
    void Dispatch();
    void Rearm();

    TimerQueue queue_;
    QTimer timer_;
};

} // namespace Sorvane
