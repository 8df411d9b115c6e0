#pragma once

#include "Platform/Scheduler.h"
#include "Platform/TimerQueue.h"

#include <QTimer>

namespace Sorvane {

// Runs the game's asynchronous work on the GUI thread's event loop. One precise single-shot
// timer is kept armed for the earliest due entry; the default coarse timers may be off by 5 %,
// which is audible on long notes.
class QtScheduler final : public Scheduler
{
public:
    QtScheduler();

    TimerId PostDelayed(Clock::duration delay, std::function<void()> work) override;
    void CancelTimer(TimerId id) override;
    TimePoint Now() const override { return Clock::now(); }

private:
    void Dispatch();
    void Rearm();

    TimerQueue queue_;
    QTimer timer_;
};

} // namespace Sorvane
