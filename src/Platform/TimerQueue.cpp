/*
 * Indexes timers twice: a map ordered by due time then id, for popping in order, and an id map
 * that finds a timer's key for removal; each operation updates both.
 */
#include "Platform/TimerQueue.h"

namespace Sorvane {

TimerId TimerQueue::Add(TimePoint due, std::function<void()> work)
{
    const auto id = nextId_++;
    byDue_.emplace(Key{due, id}, std::move(work));
    dueById_.emplace(id, due);
    return id;
}

void TimerQueue::Remove(TimerId id)
{
    const auto it = dueById_.find(id);
    // Unknown, run or cancelled ids are ignored.
    if (it == dueById_.end())
        return;
    byDue_.erase(Key{it->second, id});
    dueById_.erase(it);
}

std::optional<TimerQueue::TimePoint> TimerQueue::NextDue() const
{
    if (byDue_.empty())
        return std::nullopt;
    return byDue_.begin()->first.first;
}

std::optional<TimerQueue::Due> TimerQueue::PopDue(TimePoint now, TimerId idLimit)
{
    for (auto it = byDue_.begin(); it != byDue_.end() && it->first.first <= now; ++it) {
        const auto id = it->first.second;
        // Entries at or above the limit are skipped but stay queued for a later pop.
        if (id >= idLimit)
            continue;
        Due due{id, it->first.first, std::move(it->second)};
        byDue_.erase(it);
        dueById_.erase(id);
        return due;
    }
    return std::nullopt;
}

} // namespace Sorvane
