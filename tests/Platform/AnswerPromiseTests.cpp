/*
 * Drives AnswerPromise through a coroutine that waits on it under a ManualScheduler installed as
 * the current scheduler, so resumes run only when the scheduler is pumped. Await stores the
 * delivered answer in received, or "canceled" when the wait throws OperationCanceled. The tests
 * fix the order of result, cancellation and scheduling. The first result wins, a stored result
 * beats a later cancelled token, cancelling a wait ends it at once and withdraws any queued
 * resume, and a destroyed waiter is never resumed.
 */
#include "Platform/AnswerPromise.h"
#include "Platform/CancellationSource.h"
#include "Platform/ManualScheduler.h"
#include "Platform/Task.h"

#include <gtest/gtest.h>

#include <string>

namespace Sorvane {
namespace {

using Promise = AnswerPromise<std::string>;

class AnswerPromiseTest : public ::testing::Test
{
protected:
    Task<void> Await(std::shared_ptr<Promise> answer, CancellationToken token)
    {
        try {
            received = co_await answer->Wait(token);
        } catch (const OperationCanceled&) {
            received = "canceled";
        }
    }

    ManualScheduler scheduler;
    // Declared after scheduler, so it is destroyed before the scheduler it installed.
    ScopedCurrentScheduler installed{scheduler};
    CancellationSource source;
    std::shared_ptr<Promise> promise = Promise::Create();
    std::string received = "pending";
};

TEST_F(AnswerPromiseTest, OnlyTheFirstResultIsStored)
{
    EXPECT_FALSE(promise->IsCompleted());
    EXPECT_TRUE(promise->TrySetResult("first"));
    EXPECT_FALSE(promise->TrySetResult("second"));
    EXPECT_TRUE(promise->IsCompleted());

    auto task = Await(promise, {});
    // A completed promise lets the wait finish synchronously, with no scheduler run.
    EXPECT_EQ(received, "first");
}

TEST_F(AnswerPromiseTest, WaiterResumesFromTheSchedulerNotInsideTheSetter)
{
    auto task = Await(promise, source.Token());

    EXPECT_TRUE(promise->TrySetResult("5"));
    EXPECT_EQ(received, "pending") << "the setter only stores";

    scheduler.RunUntilIdle();
    EXPECT_EQ(received, "5");
    // The resume was queued with no delay.
    EXPECT_EQ(scheduler.Elapsed(), Scheduler::Clock::duration::zero());
}

TEST_F(AnswerPromiseTest, ResultThereBeforeWaitingWinsOverACancelledToken)
{
    promise->TrySetResult("3");
    source.Cancel();
    auto task = Await(promise, source.Token());
    EXPECT_EQ(received, "3");
}

TEST_F(AnswerPromiseTest, CancellationFirstEndsTheWaitInsideCancelAndLeavesThePromiseOpen)
{
    auto task = Await(promise, source.Token());

    source.Cancel();

    EXPECT_EQ(received, "canceled");
    EXPECT_FALSE(promise->IsCompleted());
    EXPECT_TRUE(promise->TrySetResult("late")) << "nobody waits any more, but it still completes";
    scheduler.RunUntilIdle();
    EXPECT_EQ(received, "canceled");
}

TEST_F(AnswerPromiseTest, CancellationBeforeTheResumeIsDeliveredStillCancels)
{
    auto task = Await(promise, source.Token());
    promise->TrySetResult("4");

    source.Cancel();

    EXPECT_EQ(received, "canceled");
    EXPECT_EQ(scheduler.PendingCount(), 0u) << "the pending resume is withdrawn";
}

TEST_F(AnswerPromiseTest, PreCancelledTokenThrowsWithoutWaiting)
{
    source.Cancel();
    auto task = Await(promise, source.Token());
    EXPECT_EQ(received, "canceled");
}

TEST_F(AnswerPromiseTest, DestroyedWaiterIsNeverResumed)
{
    {
        auto task = Await(promise, source.Token());
        promise->TrySetResult("6");
    }
    // Destroying the task withdrew its queued resume.
    EXPECT_EQ(scheduler.PendingCount(), 0u);
    scheduler.RunUntilIdle();
    EXPECT_EQ(received, "pending");
    EXPECT_NO_THROW(source.Cancel());
}

} // namespace
} // namespace Sorvane
