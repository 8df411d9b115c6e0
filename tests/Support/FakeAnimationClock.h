#pragma once

#include "Kit/AnimationClock.h"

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

} // namespace Sorvane::Testing
