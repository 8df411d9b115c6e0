/*
 * Tests Task coroutines driven by Delay timers on a ManualScheduler. A task runs synchronously up
 * to its first suspension, and awaiting one task from another passes on its result or its
 * exception, with the type kept. Result throws std::logic_error on an empty, unfinished,
 * moved-from or detached task. Destroying the owner of a suspended frame destroys the frame and
 * withdraws its timer. TaskScope keeps detached tasks alive until they finish, dropping any
 * failure, and destroys the ones still suspended when the scope ends. Canceling a token unwinds
 * only the waits on that token.
 */
#include "Platform/CancellationSource.h"
#include "Platform/Delay.h"
#include "Platform/ManualScheduler.h"
#include "Platform/OperationCanceled.h"
#include "Platform/Task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace Sorvane {
namespace {

class TaskTest : public ::testing::Test
{
protected:
    ManualScheduler scheduler;
    ScopedCurrentScheduler installed{scheduler};
    std::vector<std::string> log;
};

Task<int> Immediate(std::vector<std::string>& log, int value)
{
    log.push_back("immediate");
    co_return value;
}

// A default-constructed token is passed when the caller gives none.
Task<int> AfterDelay(std::vector<std::string>& log, int value, CancellationToken token = {})
{
    log.push_back("before wait");
    co_await Delay(100ms, token);
    log.push_back("after wait");
    co_return value;
}

Task<void> FailsBeforeWaiting()
{
    throw std::domain_error("early");
    // The co_return makes this a coroutine, so the throw is stored in the task instead of escaping
    // the call.
    co_return;
}

Task<void> FailsAfterWaiting()
{
    co_await Delay(10ms);
    throw std::domain_error("late");
}

Task<int> Sum(std::vector<std::string>& log)
{
    const int a = co_await Immediate(log, 1);
    // Immediate never suspends, so Sum runs straight on into AfterDelay and suspends there for
    // 100ms.
    const int b = co_await AfterDelay(log, 2);
    log.push_back("sum");
    co_return a + b;
}

TEST_F(TaskTest, RunsSynchronouslyUpToItsFirstWait)
{
    auto task = AfterDelay(log, 7);

    EXPECT_EQ(log, (std::vector<std::string>{"before wait"}));
    EXPECT_FALSE(task.IsCompleted());

    scheduler.AdvanceBy(99ms);
    EXPECT_FALSE(task.IsCompleted());
    scheduler.AdvanceBy(1ms);
    ASSERT_TRUE(task.IsCompleted());
    // The task completes at exactly 100ms, the instant its Delay falls due.
    EXPECT_EQ(task.Result(), 7);
}

TEST_F(TaskTest, AwaitingChainsResultsThroughNestedTasks)
{
    auto task = Sum(log);
    EXPECT_EQ(log, (std::vector<std::string>{"immediate", "before wait"}));

    scheduler.AdvanceBy(100ms);

    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 3);
    EXPECT_EQ(log.back(), "sum");
}

Task<std::string> Catches(Task<void> inner)
{
    try {
        // The inner Task is moved into the co_await, so Catches owns it while waiting on it.
        co_await std::move(inner);
    } catch (const std::domain_error& error) {
        co_return std::string("caught ") + error.what();
    }
    co_return "nothing";
}

TEST_F(TaskTest, FailureReachesTheAwaiterWithItsType)
{
    auto early = Catches(FailsBeforeWaiting());
    ASSERT_TRUE(early.IsCompleted());
    EXPECT_EQ(early.Result(), "caught early");

    auto late = Catches(FailsAfterWaiting());
    EXPECT_FALSE(late.IsCompleted());
    scheduler.AdvanceBy(10ms);
    ASSERT_TRUE(late.IsCompleted());
    EXPECT_EQ(late.Result(), "caught late");
}

TEST_F(TaskTest, FailureBeforeTheFirstWaitIsNotThrownAtTheCall)
{
    Task<void> task;
    // The exception is stored and only rethrown by Result.
    EXPECT_NO_THROW(task = FailsBeforeWaiting());
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.Result(), std::domain_error);
}

Task<int> AwaitsAndAddsOne(Task<int> inner)
{
    co_return co_await std::move(inner) + 1;
}

TEST_F(TaskTest, EmptyOrUnfinishedTaskGivesNoResult)
{
    Task<int> empty;
    EXPECT_THROW(empty.Result(), std::logic_error);

    auto pending = AfterDelay(log, 7);
    EXPECT_THROW(pending.Result(), std::logic_error);
    scheduler.AdvanceBy(100ms);
    // The earlier failed Result call left the task intact, so it still finishes normally.
    EXPECT_EQ(pending.Result(), 7) << "asking too early changes nothing";

    auto moved = AfterDelay(log, 8);
    auto taken = std::move(moved);
    // Moving a task leaves the source empty.
    EXPECT_THROW(moved.Result(), std::logic_error);
    TaskScope scope;
    taken.Detach(scope);
    // Detach hands the frame to the scope and leaves taken empty.
    EXPECT_THROW(taken.Result(), std::logic_error);

    // Awaiting an empty task fails the awaiter, not the program.
    auto awaiting = AwaitsAndAddsOne(Task<int>());
    ASSERT_TRUE(awaiting.IsCompleted());
    EXPECT_THROW(awaiting.Result(), std::logic_error);
}

struct Tracker
{
    std::vector<std::string>* log;
    // Logging here lets the tests see exactly when a coroutine frame is destroyed.
    ~Tracker() { log->push_back("frame destroyed"); }
};

Task<void> HoldsTracker(std::vector<std::string>& log)
{
    Tracker tracker{&log};
    co_await Delay(50ms);
    log.push_back("resumed");
}

TEST_F(TaskTest, DestroyingTheOwnerOfASuspendedFrameNeverResumesIt)
{
    {
        auto task = HoldsTracker(log);
        // This one pending timer is the Delay inside the suspended frame.
        EXPECT_EQ(scheduler.PendingCount(), 1u);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"frame destroyed"}));
    EXPECT_EQ(scheduler.PendingCount(), 0u) << "the frame's timer must be withdrawn";

    scheduler.AdvanceBy(1s);
    EXPECT_EQ(log, (std::vector<std::string>{"frame destroyed"}));
}

TEST_F(TaskTest, DetachedTaskLivesUntilItFinishesAndDropsItsFailure)
{
    TaskScope scope;
    // Only the scope holds these temporary tasks.
    HoldsTracker(log).Detach(scope);
    FailsAfterWaiting().Detach(scope);
    EXPECT_EQ(scope.Count(), 2u);

    scheduler.AdvanceBy(50ms);

    // FailsAfterWaiting throws at 10ms, and the scope drops that failure. HoldsTracker resumes at
    // 50ms and its frame is freed right after, so the count falls to zero.
    EXPECT_EQ(log, (std::vector<std::string>{"resumed", "frame destroyed"}));
    EXPECT_EQ(scope.Count(), 0u);
}

TEST_F(TaskTest, DetachingACompletedTaskFreesItAtOnce)
{
    TaskScope scope;
    // The task has already failed when it is detached, so the scope never keeps it.
    FailsBeforeWaiting().Detach(scope);
    EXPECT_EQ(scope.Count(), 0u);
}

TEST_F(TaskTest, ScopeDestroysSuspendedDetachedFramesWithoutResumingThem)
{
    {
        TaskScope scope;
        HoldsTracker(log).Detach(scope);
        // Sum is suspended inside AfterDelay. When the scope ends, it destroys both frames. Only
        // HoldsTracker's frame contains a Tracker, which gives the single "frame destroyed".
        Sum(log).Detach(scope);
    }
    EXPECT_EQ(scheduler.PendingCount(), 0u);
    scheduler.AdvanceBy(1s);
    EXPECT_EQ(std::count(log.begin(), log.end(), "resumed"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "sum"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "frame destroyed"), 1);
}

TEST_F(TaskTest, CancellationUnwindsTheWholeChainInsideCancel)
{
    CancellationSource source;
    auto outer = Sum(log);
    auto cancellable = AfterDelay(log, 1, source.Token());

    // Only cancellable waits on this token. Outer's Delay has no token, and it stays as the one
    // pending timer.
    source.Cancel();

    ASSERT_TRUE(cancellable.IsCompleted()) << "the waiter resumed inside Cancel()";
    EXPECT_THROW(cancellable.Result(), OperationCanceled);
    EXPECT_EQ(std::count(log.begin(), log.end(), "after wait"), 0);
    EXPECT_FALSE(outer.IsCompleted()) << "a wait on another token is untouched";
    EXPECT_EQ(scheduler.PendingCount(), 1u);
}

} // namespace
} // namespace Sorvane
