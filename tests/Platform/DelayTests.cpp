/*
 * Tests that a Delay awaited inside a Task coroutine resumes on the ManualScheduler's virtual
 * clock when it falls due, or throws OperationCanceled when its token is canceled. The fixture
 * installs the manual scheduler for the test's lifetime, so the timer each Delay posts lands
 * there. Wait records how the wait ended and at what virtual time. The tests then move time with
 * AdvanceBy and read PendingCount to see whether a timer is still queued or has been withdrawn.
 */
#include "Platform/CancellationSource.h"
#include "Platform/Delay.h"
#include "Platform/ManualScheduler.h"
#include "Platform/OperationCanceled.h"
#include "Platform/Task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace Sorvane {
namespace {

class DelayTest : public ::testing::Test
{
protected:
    // Records how the wait ended and the virtual time at which it did.
    Task<void> Wait(std::chrono::milliseconds duration, CancellationToken token)
    {
        try {
            co_await Delay(duration, token);
            outcome = "elapsed";
        } catch (const OperationCanceled&) {
            outcome = "canceled";
        }
        endedAt = scheduler.Elapsed();
    }

    ManualScheduler scheduler;
    // Declared after scheduler, so it is built after the scheduler and torn down before it.
    ScopedCurrentScheduler installed{scheduler};
    CancellationSource source;
    std::string outcome = "pending";
    // Starts at -1 so that a wait which never ended can be told apart from one that ended at zero.
    Scheduler::Clock::duration endedAt{-1};
};

TEST_F(DelayTest, ExpiryResumesFromTheSchedulerAtTheDueInstant)
{
    auto task = Wait(250ms, source.Token());
    scheduler.AdvanceBy(249ms);
    EXPECT_EQ(outcome, "pending");

    // The advance reaches 249 + 10 = 259ms, but endedAt must read 250ms, so the timer runs at its
    // due instant and not at the end of the advance.
    scheduler.AdvanceBy(10ms);

    EXPECT_EQ(outcome, "elapsed");
    EXPECT_EQ(endedAt, 250ms);
}

TEST_F(DelayTest, CancellationResumesInsideCancelAndWithdrawsTheTimer)
{
    auto task = Wait(250ms, source.Token());
    scheduler.AdvanceBy(100ms);

    // No time is advanced after this call, so the waiter must resume inside Cancel itself, and a
    // PendingCount of zero shows that its timer was withdrawn.
    source.Cancel();

    EXPECT_EQ(outcome, "canceled");
    EXPECT_EQ(endedAt, 100ms);
    EXPECT_EQ(scheduler.PendingCount(), 0u);
}

TEST_F(DelayTest, AlreadyCancelledTokenThrowsAtOnceWithoutWaiting)
{
    source.Cancel();
    // The token is already canceled, so Delay throws before suspending and posts no timer.
    auto task = Wait(250ms, source.Token());
    EXPECT_EQ(outcome, "canceled");
    EXPECT_EQ(scheduler.PendingCount(), 0u);
}

TEST_F(DelayTest, ZeroCompletesWithoutSuspending)
{
    auto task = Wait(0ms, source.Token());
    EXPECT_EQ(outcome, "elapsed");
    EXPECT_EQ(scheduler.PendingCount(), 0u);
}

TEST_F(DelayTest, NegativeDurationIsRefused)
{
    // The throw must come from the Delay call itself, before anything awaits it.
    EXPECT_THROW(static_cast<void>(Delay(-1ms)), std::invalid_argument);
}

TEST_F(DelayTest, CancellingAfterExpiryChangesNothing)
{
    auto task = Wait(10ms, source.Token());
    scheduler.AdvanceBy(10ms);
    // The wait has already resumed, so this cancel finds nothing to end and the outcome stays
    // "elapsed".
    source.Cancel();
    EXPECT_EQ(outcome, "elapsed");
}

TEST_F(DelayTest, WaitsOnOneTokenEndTogetherNewestFirst)
{
    std::vector<std::string> order;
    auto waitFor = [&](std::string name) -> Task<void> {
        try {
            co_await Delay(1s, source.Token());
        } catch (const OperationCanceled&) {
            order.push_back(name);
        }
    };
    auto a = waitFor("first");
    auto b = waitFor("second");

    source.Cancel();

    // Both waits share one token, and Cancel resumes them newest first, so "second" is recorded
    // before "first".
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
}

} // namespace
} // namespace Sorvane
