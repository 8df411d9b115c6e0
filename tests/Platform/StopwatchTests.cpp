/*
 * Tests Stopwatch, which reads time from the current scheduler's clock. It reads zero and is
 * stopped until Restart or StartNew. Reset stops it at zero, and Restart counts from the moment it
 * is called. Readings are truncated to whole ticks and whole milliseconds. With no scheduler
 * installed, a stopped stopwatch still reads zero, but Restart throws std::logic_error.
 */
#include "Platform/ManualScheduler.h"
#include "Platform/Stopwatch.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace std::chrono_literals;

namespace Sorvane {
namespace {

class StopwatchTest : public ::testing::Test
{
protected:
    ManualScheduler scheduler;
    ScopedCurrentScheduler installed{scheduler};
};

TEST_F(StopwatchTest, StoppedAtZeroUntilStartedThenFollowsTheSchedulerClock)
{
    Stopwatch stopwatch;
    // These 5s pass before Restart, so they are never counted.
    scheduler.AdvanceBy(5s);
    EXPECT_FALSE(stopwatch.IsRunning());
    EXPECT_EQ(stopwatch.Elapsed(), Duration::zero());

    stopwatch.Restart();
    scheduler.AdvanceBy(1234ms);

    EXPECT_TRUE(stopwatch.IsRunning());
    EXPECT_EQ(stopwatch.Elapsed(), FromMilliseconds(1234));
    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), 1234);
}

TEST_F(StopwatchTest, TruncatesToWholeTicksAndMilliseconds)
{
    auto stopwatch = Stopwatch::StartNew();

    scheduler.AdvanceBy(1500ms + 700us + 99ns);

    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), 1500);
    // The advance is 1,500,700,099ns. At 100ns ticks, that is 15,007,000.99 ticks, truncated to
    // 15,007,000, and in milliseconds it truncates to 1500.
    EXPECT_EQ(stopwatch.Elapsed(), Duration{15'007'000});
}

TEST_F(StopwatchTest, ResetStopsAtZeroAndRestartCountsFromNow)
{
    auto stopwatch = Stopwatch::StartNew();
    scheduler.AdvanceBy(300ms);

    stopwatch.Reset();
    // Time passes after Reset, but the stopped stopwatch keeps reading 0.
    scheduler.AdvanceBy(300ms);
    EXPECT_FALSE(stopwatch.IsRunning());
    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), 0);

    stopwatch.Restart();
    scheduler.AdvanceBy(20ms);
    // Restarting again discards the 20ms, so only the following 7ms are counted.
    stopwatch.Restart();
    scheduler.AdvanceBy(7ms);
    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), 7);
}

TEST(StopwatchWithoutScheduler, StoppedReadsZeroButCannotStart)
{
    Stopwatch stopwatch;
    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), 0);
    // This plain TEST installs no scheduler, so Restart has no clock to read.
    EXPECT_THROW(stopwatch.Restart(), std::logic_error);
}

} // namespace
} // namespace Sorvane
