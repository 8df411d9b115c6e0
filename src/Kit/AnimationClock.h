#pragma once

#include <chrono>

namespace Sorvane {

// The monotonic clock the interface's animations are timed on: never the wall clock, so a
// change of the system time neither freezes nor skips an animation. The program uses the steady
// clock; tests hand an animation a clock they move by hand.
class AnimationClock
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~AnimationClock() = default;
    virtual TimePoint Now() const = 0;

    // The process's steady clock; lives for the whole run.
    static const AnimationClock& Steady();

protected:
    AnimationClock() = default;
    AnimationClock(const AnimationClock&) = default;
    AnimationClock& operator=(const AnimationClock&) = default;
};

} // namespace Sorvane
