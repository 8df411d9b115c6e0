#include "Kit/FrameAnimation.h"

#include <algorithm>
#include <utility>

namespace Sorvane {

const AnimationClock& AnimationClock::Steady()
{
    class SteadyClock final : public AnimationClock
    {
    public:
        TimePoint Now() const override { return std::chrono::steady_clock::now(); }
    };
    static const SteadyClock clock;
    return clock;
}

FrameAnimation::FrameAnimation(QObject* parent, Step step)
    : QObject(parent)
    , step_(std::move(step))
    , clock_(&AnimationClock::Steady())
{
    // A child, so a test can find every timer of a control below the control.
    timer_.setParent(this);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kFrameInterval);
    connect(&timer_, &QTimer::timeout, this, &FrameAnimation::Tick);
}

void FrameAnimation::Start(std::chrono::duration<double, std::milli> duration)
{
    start_ = clock_->Now();
    duration_ = duration;
    running_ = true;
    timer_.start();
}

void FrameAnimation::Stop()
{
    running_ = false;
    timer_.stop();
}

void FrameAnimation::Tick()
{
    if (!running_)
        return;
    const std::chrono::duration<double, std::milli> elapsed = clock_->Now() - start_;
    const double progress = duration_.count() > 0 ? std::clamp(elapsed / duration_, 0.0, 1.0) : 1.0;
    if (progress >= 1.0)
        Stop();
    // The step may start the animation again (a new target arriving as the last frame lands),
    // so the run is ended before it is called.
    step_(progress);
}

} // namespace Sorvane
