/*
 * Keeps the current scheduler in a per-thread slot that ScopedCurrentScheduler swaps in and out,
 * so nested scopes restore in reverse order.
 */
#include "Platform/Scheduler.h"

#include <stdexcept>
#include <utility>

namespace Sorvane {

Scheduler*& Scheduler::CurrentSlot()
{
    // Each thread starts with none, so Current throws until a scope installs one.
    thread_local Scheduler* current = nullptr;
    return current;
}

Scheduler& Scheduler::Current()
{
    if (auto* scheduler = CurrentSlot())
        return *scheduler;
    throw std::logic_error("No scheduler is installed on this thread.");
}

Scheduler* Scheduler::TryCurrent()
{
    return CurrentSlot();
}

ScopedCurrentScheduler::ScopedCurrentScheduler(Scheduler& scheduler)
    : previous_(std::exchange(Scheduler::CurrentSlot(), &scheduler))
{ }

ScopedCurrentScheduler::~ScopedCurrentScheduler()
{
    Scheduler::CurrentSlot() = previous_;
}

} // namespace Sorvane
