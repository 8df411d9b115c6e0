#pragma once

#include "Kit/AnimationClock.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

namespace Sorvane {

// Drives one animation frame by frame: a precise 16 ms timer that runs only between Start and
// the frame that reaches the end, and a step function told how far the animation has come.
//
// Guarantees:
// - the step sees the time fraction elapsed since Start on the animation's clock, clamped to
//   [0, 1]; the last step of every run sees exactly 1, and no timer runs after it;
// - Start while running starts over from the current time (the step's earlier progress is the
//   caller's to keep or drop);
// - Stop ends a run without a last step;
// - nothing is called once the owner (the QObject parent) is destroyed.
// Everything runs on the GUI thread.
class FrameAnimation final : public QObject
{
public:
    using Step = std::function<void(double progress)>;

    static constexpr std::chrono::milliseconds kFrameInterval{16};

    FrameAnimation(QObject* parent, Step step);

    // The clock must outlive the animation. The steady clock unless set.
    void SetClock(const AnimationClock& clock) { clock_ = &clock; }
    const AnimationClock& Clock() const { return *clock_; }

    void Start(std::chrono::duration<double, std::milli> duration);
    void Stop();
    bool IsRunning() const { return running_; }

    // One frame at the clock's current time. The timer calls it; tests call it after moving a
    // fake clock. Does nothing when not running.
    void Tick();

private:
    Step step_;
    const AnimationClock* clock_;
    QTimer timer_;
    AnimationClock::TimePoint start_{};
    std::chrono::duration<double, std::milli> duration_{0};
    bool running_ = false;
};

} // namespace Sorvane
