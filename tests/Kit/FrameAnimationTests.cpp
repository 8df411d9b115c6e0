/*
 * Drives FrameAnimation with a fake clock. The test calls Tick by hand and advances time, and each
 * step gets the elapsed time over the duration, capped at 1.0. After that step the animation stops
 * and its timer under the owner stops too. The last test instead lets the real event loop run a
 * 100 millisecond animation to the end.
 */
#include "Kit/FrameAnimation.h"
#include "Support/FakeAnimationClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace std::chrono_literals;

namespace Sorvane {
namespace {

class FrameAnimationTest : public ::testing::Test
{
protected:
    QObject owner;
    Testing::FakeAnimationClock clock;
    std::vector<double> steps;
    // Members initialise in declaration order, so owner, clock and steps exist before this lambda
    // builds the animation; owner, as its parent, deletes it.
    FrameAnimation* animation = [this] {
        auto* a = new FrameAnimation(&owner, [this](double p) { steps.push_back(p); });
        a->SetClock(clock);
        return a;
    }();
};

TEST_F(FrameAnimationTest, StepsWithTheElapsedFractionAndStopsAtTheEnd)
{
    animation->Start(300ms);
    EXPECT_TRUE(animation->IsRunning());
    EXPECT_TRUE(Testing::AnyTimerRunning(owner));

    animation->Tick();
    clock.Advance(75ms);
    animation->Tick();
    clock.Advance(75ms);
    animation->Tick();
    clock.Advance(400ms);
    animation->Tick();
    animation->Tick();

    // Trace: ticks at 0, 75 and 150 of 300 ms give 0, 0.25 and 0.5; at 550 ms the fraction caps at
    // 1.0 and the run ends, so the fifth Tick adds nothing.
    EXPECT_EQ(steps, (std::vector<double>{0.0, 0.25, 0.5, 1.0}));
    EXPECT_FALSE(animation->IsRunning());
    EXPECT_FALSE(Testing::AnyTimerRunning(owner));
}

TEST_F(FrameAnimationTest, StartingAgainStartsOverFromNow)
{
    animation->Start(200ms);
    clock.Advance(150ms);
    animation->Start(200ms);
    clock.Advance(100ms);
    animation->Tick();
    // The second Start resets the origin to 150 ms, so 100 ms later gives 100 / 200 = 0.5, not 250
    // / 200.
    EXPECT_EQ(steps, (std::vector<double>{0.5}));
}

TEST_F(FrameAnimationTest, StopEndsWithoutALastStep)
{
    animation->Start(200ms);
    animation->Stop();
    clock.Advance(300ms);
    animation->Tick();
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(Testing::AnyTimerRunning(owner));
}

TEST_F(FrameAnimationTest, AStepMayStartTheNextRun)
{
    int runs = 0;
    FrameAnimation* chained = nullptr;
    chained = new FrameAnimation(&owner, [&](double p) {
        // Only the first final step restarts; the second brings runs to 2 and lets the animation
        // end.
        if (p >= 1.0 && ++runs == 1)
            chained->Start(100ms);
    });
    chained->SetClock(clock);
    chained->Start(100ms);
    clock.Advance(100ms);
    chained->Tick();
    // A Start made from inside the final step must survive, so the end of the run cannot undo it.
    EXPECT_TRUE(chained->IsRunning());
    clock.Advance(100ms);
    chained->Tick();
    EXPECT_FALSE(chained->IsRunning());
    EXPECT_EQ(runs, 2);
}

TEST(FrameAnimationRealTimeTest, RunsToTheEndOnTheEventLoopAndLeavesNoTimer)
{
    QObject owner;
    std::vector<double> steps;
    auto* animation = new FrameAnimation(&owner, [&](double p) { steps.push_back(p); });
    animation->Start(100ms);
    QElapsedTimer limit;
    limit.start();
    // The 2 second limit keeps a stuck animation from hanging the test; each turn waits up to 5 ms
    // for events.
    while (animation->IsRunning() && limit.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);

    ASSERT_FALSE(animation->IsRunning());
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps.back(), 1.0);
    // Real frames arrive at uneven times, so only their order and the final 1.0 are checked.
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
}

} // namespace
} // namespace Sorvane
