/*
 * Pins down CancellationSource, CancellationToken and CancellationRegistration. Cancel calls
 * registered callbacks synchronously, newest first, each at most once. Tokens share the source's
 * cancelled state and can outlive it. Registrations unregister when disposed or destroyed and may
 * outlive both source and token. Delivery holds up when callbacks cancel again, dispose other
 * registrations, register more or destroy the source.
 */
#include "Platform/CancellationSource.h"
#include "Platform/OperationCanceled.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Sorvane {
namespace {

TEST(CancellationTest, CallbacksRunSynchronouslyNewestFirst)
{
    CancellationSource source;
    std::vector<int> order;
    auto first = source.Token().Register([&] { order.push_back(1); });
    auto second = source.Token().Register([&] { order.push_back(2); });
    auto third = source.Token().Register([&] { order.push_back(3); });

    source.Cancel();

    EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_TRUE(source.Token().IsCancellationRequested());
}

TEST(CancellationTest, CancellingAgainIsHarmlessAlsoFromInsideACallback)
{
    CancellationSource source;
    int calls = 0;
    auto reentrant = source.Token().Register([&] {
        ++calls;
        source.Cancel();
    });
    auto other = source.Token().Register([&] { ++calls; });

    // The nested Cancel inside the first callback and the second outer call both do nothing, so
    // each callback runs once.
    source.Cancel();
    source.Cancel();

    EXPECT_EQ(calls, 2);
}

TEST(CancellationTest, RegistrationRemovedDuringDeliveryIsNotCalled)
{
    CancellationSource source;
    std::vector<std::string> calls;
    CancellationRegistration removed = source.Token().Register([&] { calls.push_back("removed"); });
    auto remover = source.Token().Register([&] {
        calls.push_back("remover");
        removed.Dispose();
    });

    // The remover is newer, so it runs first, and its Dispose stops the older callback before
    // delivery reaches it.
    source.Cancel();

    EXPECT_EQ(calls, (std::vector<std::string>{"remover"}));
}

TEST(CancellationTest, DisposedRegistrationIsNotCalled)
{
    CancellationSource source;
    bool called = false;
    {
        // Destroying the registration unregisters it, just as Dispose does.
        auto registration = source.Token().Register([&] { called = true; });
    }
    source.Cancel();
    EXPECT_FALSE(called);
}

TEST(CancellationTest, RegisteringOnACancelledTokenRunsAtOnce)
{
    CancellationSource source;
    source.Cancel();
    bool called = false;
    auto registration = source.Token().Register([&] { called = true; });
    EXPECT_TRUE(called);
}

TEST(CancellationTest, CallbackMayRegisterMoreAndDestroyItsSource)
{
    auto source = std::make_unique<CancellationSource>();
    const auto token = source->Token();
    std::vector<std::string> calls;
    CancellationRegistration late;
    auto oldest = token.Register([&] { calls.push_back("oldest"); });
    auto destroyer = token.Register([&] {
        calls.push_back("destroyer");
        // The token is already cancelled, so this callback runs inside Register, before the older
        // one.
        late = token.Register([&] { calls.push_back("late"); });
        source.reset();
    });

    // Delivery goes on to the oldest callback even though the source was reset inside a callback.
    source->Cancel();

    EXPECT_EQ(calls, (std::vector<std::string>{"destroyer", "late", "oldest"}));
    // The token still answers after its source is gone.
    EXPECT_TRUE(token.IsCancellationRequested());
}

TEST(CancellationTest, RegistrationMayOutliveEverySourceAndToken)
{
    CancellationRegistration registration;
    {
        CancellationSource source;
        registration = source.Token().Register([] {});
    }
    EXPECT_NO_THROW(registration.Dispose());
}

TEST(CancellationTest, DefaultTokenIsNeverCancelled)
{
    const CancellationToken token;
    EXPECT_FALSE(token.CanBeCanceled());
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_NO_THROW(token.ThrowIfCancellationRequested());
    // A default token never fires, so the FAIL inside would trigger only if it did.
    auto registration = token.Register([] { FAIL(); });
}

TEST(CancellationTest, ThrowIfCancellationRequestedThrowsOperationCanceled)
{
    CancellationSource source;
    EXPECT_NO_THROW(source.Token().ThrowIfCancellationRequested());
    source.Cancel();
    EXPECT_THROW(source.Token().ThrowIfCancellationRequested(), OperationCanceled);
    try {
        source.Token().ThrowIfCancellationRequested();
    } catch (const OperationCanceled& canceled) {
        EXPECT_STREQ(canceled.what(), "The operation was canceled.");
    }
}

TEST(CancellationTest, DroppingASourceUncancelledFiresNothing)
{
    bool called = false;
    CancellationRegistration registration;
    {
        CancellationSource source;
        registration = source.Token().Register([&] { called = true; });
    }
    // Destroying a source without cancelling it runs none of its callbacks.
    EXPECT_FALSE(called);
}

} // namespace
} // namespace Sorvane
