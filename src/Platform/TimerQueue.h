#pragma once

#include "Platform/Scheduler.h"

#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

namespace Sorvane {

// Pending work ordered by due time, ties broken by the order of adding. Both schedulers keep
// their timers in one of these.
class TimerQueue
{
public:
    using TimePoint = Scheduler::TimePoint;

    struct Due
    {
        TimerId id;
        TimePoint due;
        std::function<void()> work;
    };

    TimerId Add(TimePoint due, std::function<void()> work);
    void Remove(TimerId id);

    bool Empty() const { return byDue_.empty(); }
    std::size_t Size() const { return byDue_.size(); }
    std::optional<TimePoint> NextDue() const;
    // Ids grow with every Add, so an id taken now bounds what was added before it.
    TimerId NextId() const { return nextId_; }

    // Takes the earliest entry due at or before `now` whose id is below `idLimit`.
    std::optional<Due> PopDue(TimePoint now, TimerId idLimit);

private:
    using Key = std::pair<TimePoint, TimerId>;

    TimerId nextId_ = 1;
    std::map<Key, std::function<void()>> byDue_;
    std::unordered_map<TimerId, TimePoint> dueById_;
};

} // namespace Sorvane
