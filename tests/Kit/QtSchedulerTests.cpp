/*
 * Checks QtScheduler against the real Qt event loop. Posted work runs before delayed work, timers
 * run by due time and never early, and a cancelled timer is skipped. One turn of the loop runs one
 * dispatch, and an exception escapes to the loop's caller without dropping queued work. A Delay
 * awaited in a coroutine resumes from the loop or ends inside Cancel. RunUntil spins the loop with
 * 5 millisecond waits and returns the condition's final value, so a timeout fails the assertion.
 */
#include "Kit/QtScheduler.h"
#include "Platform/CancellationSource.h"
#include "Platform/Delay.h"
#include "Platform/OperationCanceled.h"
#include "Platform/Task.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace Sorvane {
namespace {

class QtSchedulerTest : public ::testing::Test
{
protected:
    // Spins the real event loop until the condition holds or the limit passes.
    template <typename Condition>
    bool RunUntil(Condition condition, std::chrono::milliseconds limit = 2s)
    {
        QElapsedTimer clock;
        clock.start();
        while (!condition() && clock.elapsed() < limit.count())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        return condition();
    }

    QtScheduler scheduler;
    // Declared after scheduler so it is built after it and undone before it is destroyed; while it
    // lives the scheduler is installed as the current one.
    ScopedCurrentScheduler installed{scheduler};
    std::vector<std::string> fired;
};

TEST_F(QtSchedulerTest, RunsTimersInDueOrderThenPostingOrder)
{
    scheduler.PostDelayed(60ms, [this] { fired.push_back("late"); });
    scheduler.PostDelayed(20ms, [this] { fired.push_back("early"); });
    scheduler.Post([this] { fired.push_back("posted 1"); });
    scheduler.Post([this] { fired.push_back("posted 2"); });

    ASSERT_TRUE(RunUntil([this] { return fired.size() == 4; }));
    // Posted work runs first although the timers were queued before it; the timers then run by due
    // time, 20 ms before 60 ms, not by posting order.
    EXPECT_EQ(fired, (std::vector<std::string>{"posted 1", "posted 2", "early", "late"}));
}

TEST_F(QtSchedulerTest, NeverRunsATimerBeforeItIsDue)
{
    const auto start = scheduler.Now();
    Scheduler::TimePoint ranAt{};
    scheduler.PostDelayed(80ms, [&] { ranAt = scheduler.Now(); });

    ASSERT_TRUE(RunUntil([&] { return ranAt != Scheduler::TimePoint{}; }));
    // Measured on the scheduler's own clock, so the gap from start to run must be at least the
    // requested 80 ms.
    EXPECT_GE(ranAt - start, 80ms);
}

TEST_F(QtSchedulerTest, CancelledTimerNeverRuns)
{
    const auto id = scheduler.PostDelayed(10ms, [this] { fired.push_back("cancelled"); });
    scheduler.PostDelayed(40ms, [this] { fired.push_back("kept"); });
    // Cancelled before either fires; once the first entry arrives, the 10 ms timer, which would
    // have come first, must be absent.
    scheduler.CancelTimer(id);

    ASSERT_TRUE(RunUntil([this] { return !fired.empty(); }));
    EXPECT_EQ(fired, (std::vector<std::string>{"kept"}));
}

TEST_F(QtSchedulerTest, WorkThatKeepsPostingDoesNotStarveTheEventLoop)
{
    int rounds = 0;
    std::function<void()> again = [&] {
        if (++rounds < 1000)
            scheduler.Post(again);
    };
    scheduler.Post(again);

    // One turn of the event loop runs one dispatch, not the whole chain.
    QCoreApplication::processEvents();
    EXPECT_GE(rounds, 1);
    // One processEvents must run at least one round but not all 1000, so other events can run
    // between rounds of self-reposting work.
    EXPECT_LT(rounds, 1000);
    ASSERT_TRUE(RunUntil([&] { return rounds == 1000; }));
}

TEST_F(QtSchedulerTest, WorkThatThrowsLeavesTheRestOfTheQueueRunning)
{
    scheduler.Post([] { throw std::runtime_error("broken work"); });
    scheduler.Post([this] { fired.push_back("same turn"); });
    scheduler.PostDelayed(30ms, [this] { fired.push_back("later"); });

    // The exception reaches whoever runs the event loop, here the test.
    std::string caught;
    try {
        // The condition never holds, so only the throw from the first posted work ends this early;
        // otherwise it returns after 200 ms.
        RunUntil([] { return false; }, 200ms);
    } catch (const std::runtime_error& error) {
        caught = error.what();
    }
    ASSERT_EQ(caught, "broken work");

    ASSERT_TRUE(RunUntil([this] { return fired.size() == 2; }));
    // The work posted after the throwing one still runs, then the 30 ms timer.
    EXPECT_EQ(fired, (std::vector<std::string>{"same turn", "later"}));
}

Task<std::string> WaitThenReport(std::chrono::milliseconds wait, CancellationToken token)
{
    try {
        co_await Delay(wait, token);
        co_return "elapsed";
    } catch (const OperationCanceled&) {
        co_return "canceled";
    }
}

TEST_F(QtSchedulerTest, DelayResumesFromTheEventLoopAndCancelsInsideCancel)
{
    CancellationSource source;
    // A default token is passed, so this call is expected to end only by elapsing.
    auto elapsed = WaitThenReport(30ms, {});
    auto cancelled = WaitThenReport(10s, source.Token());

    ASSERT_TRUE(RunUntil([&] { return elapsed.IsCompleted(); }));
    EXPECT_EQ(elapsed.Result(), "elapsed");
    EXPECT_FALSE(cancelled.IsCompleted());

    source.Cancel();
    // Nothing processes events between Cancel and this check, so the coroutine must resume with
    // OperationCanceled inside Cancel itself.
    ASSERT_TRUE(cancelled.IsCompleted());
    EXPECT_EQ(cancelled.Result(), "canceled");
}

} // namespace
} // namespace Sorvane
