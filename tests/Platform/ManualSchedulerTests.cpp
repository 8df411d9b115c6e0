/*
 * Tests ManualScheduler, whose virtual clock moves only when AdvanceBy is called. Delayed work
 * runs in due order at its own due instant, and equal deadlines run in posting order. Work posted
 * while advancing runs if it falls due within the same advance. Canceled timers never run, and
 * RunUntilIdle runs only what is due now without moving the clock. Record builds callbacks that
 * store a name with the clock reading taken when they run.
 */
#include "Platform/ManualScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace Sorvane {
namespace {

struct Fired
{
    std::string name;
    Scheduler::Clock::duration at;
    bool operator==(const Fired&) const = default;
};

class ManualSchedulerTest : public ::testing::Test
{
protected:
    std::function<void()> Record(std::string name)
    {
        // Elapsed is read when the callback runs, not when it is made, so each entry shows the
        // actual firing time.
        return [this, name] { fired.push_back({name, scheduler.Elapsed()}); };
    }

    ManualScheduler scheduler;
    std::vector<Fired> fired;
};

TEST_F(ManualSchedulerTest, TimersRunInDueOrderAtTheirOwnInstant)
{
    scheduler.PostDelayed(300ms, Record("c"));
    scheduler.PostDelayed(100ms, Record("a"));
    scheduler.PostDelayed(200ms, Record("b"));

    scheduler.AdvanceBy(1s);

    EXPECT_EQ(fired, (std::vector<Fired>{{"a", 100ms}, {"b", 200ms}, {"c", 300ms}}));
    EXPECT_EQ(scheduler.Elapsed(), 1s);
}

TEST_F(ManualSchedulerTest, EqualDeadlinesRunInPostingOrder)
{
    scheduler.PostDelayed(50ms, Record("first"));
    scheduler.PostDelayed(50ms, Record("second"));
    scheduler.AdvanceBy(20ms);
    // Posted at 20ms with a 30ms delay, this falls due at 50ms, the same instant as the first two,
    // but runs after them because it was posted later.
    scheduler.PostDelayed(30ms, Record("third"));

    scheduler.AdvanceBy(30ms);

    EXPECT_EQ(fired, (std::vector<Fired>{{"first", 50ms}, {"second", 50ms}, {"third", 50ms}}));
}

TEST_F(ManualSchedulerTest, WorkPostedWhileAdvancingRunsWhenDueWithinTheSameAdvance)
{
    scheduler.PostDelayed(100ms, [this] {
        fired.push_back({"outer", scheduler.Elapsed()});
        // Posted at 100ms, inner falls due at 150ms, inside the advance to 200ms, so it runs.
        // Later falls due at 600ms and remains as the one pending timer.
        scheduler.PostDelayed(50ms, Record("inner"));
        scheduler.PostDelayed(500ms, Record("later"));
    });

    scheduler.AdvanceBy(200ms);

    EXPECT_EQ(fired, (std::vector<Fired>{{"outer", 100ms}, {"inner", 150ms}}));
    EXPECT_EQ(scheduler.PendingCount(), 1u);
}

TEST_F(ManualSchedulerTest, CancelledTimerNeverRuns)
{
    const auto id = scheduler.PostDelayed(10ms, Record("cancelled"));
    scheduler.Post(Record("posted"));
    scheduler.CancelTimer(id);
    // Canceling the same id a second time is expected to have no effect.
    scheduler.CancelTimer(id);

    scheduler.AdvanceBy(1s);

    // Posted work has no delay and runs at 0ms, during the advance.
    EXPECT_EQ(fired, (std::vector<Fired>{{"posted", 0ms}}));
}

TEST_F(ManualSchedulerTest, RunUntilIdleRunsWhatIsDueNowWithoutMovingTheClock)
{
    scheduler.Post([this] {
        fired.push_back({"posted", scheduler.Elapsed()});
        // Work posted from inside RunUntilIdle runs in the same call, whereas the 1ms timer does
        // not, because the clock stays at zero.
        scheduler.Post(Record("chained"));
    });
    scheduler.PostDelayed(1ms, Record("future"));

    scheduler.RunUntilIdle();

    EXPECT_EQ(fired, (std::vector<Fired>{{"posted", 0ms}, {"chained", 0ms}}));
    EXPECT_EQ(scheduler.Elapsed(), 0ms);
}

} // namespace
} // namespace Sorvane
