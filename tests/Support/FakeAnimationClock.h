#pragma once

#include "Kit/AnimationClock.h"

#include <QObject>
#include <QTimer>

#include <algorithm>

namespace Sorvane::Testing {

// An animation clock that stands still until a test moves it.
class FakeAnimationClock final : public AnimationClock
{
public:
    TimePoint Now() const override { return now_; }
    void Advance(std::chrono::duration<double, std::milli> by)
    {
        now_ += std::chrono::duration_cast<TimePoint::duration>(by);
    }

private:
    TimePoint now_{std::chrono::hours(1)};
};

// Whether any timer below the object runs: an animation that has ended leaves none.
inline bool AnyTimerRunning(const QObject& owner)
{
    const auto timers = owner.findChildren<QTimer*>();
    return std::any_of(timers.begin(), timers.end(), [](const QTimer* t) { return t->isActive(); });
}

} // namespace Sorvane::Testing
