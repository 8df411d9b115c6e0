/*
 * Tests how an Event delivers to handlers subscribed through Subscription handles. Handlers run in
 * subscription order. A handler added during a Raise is first called on the next Raise, while one
 * removed during a Raise is skipped for the rest of it. Reset removes a handler, works from inside
 * that handler's own call, and does not throw after the event is gone.
 */
#include "Platform/Event.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Sorvane {
namespace {

TEST(EventTest, HandlersRunInSubscriptionOrder)
{
    Event<int> event;
    std::vector<std::string> calls;
    // The returned Subscriptions are kept in locals for the whole test.
    auto a = event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    auto b = event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });

    event.Raise(1);

    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
}

TEST(EventTest, SubscriberAddedDuringDeliveryWaitsForTheNextRaise)
{
    Event<> event;
    std::vector<std::string> calls;
    std::optional<Subscription> late;
    auto adder = event.Subscribe([&] {
        calls.push_back("adder");
        // Without this guard, every Raise would add yet another late handler.
        if (!late)
            late = event.Subscribe([&] { calls.push_back("late"); });
    });

    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
    event.Raise();
    // On the second Raise, the late handler runs after adder, and the guard keeps it from being
    // added twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "adder", "late"}));
}

TEST(EventTest, SubscriberRemovedDuringDeliveryIsNotCalledAgain)
{
    Event<> event;
    std::vector<std::string> calls;
    Subscription second;
    auto first = event.Subscribe([&] {
        calls.push_back("first");
        // This resets second while the Raise is still under way, so second, which is still due in
        // this round, must not be called.
        second.Reset();
    });
    second = event.Subscribe([&] { calls.push_back("second"); });

    event.Raise();

    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST(EventTest, HandlerMayUnsubscribeItself)
{
    Event<> event;
    int calls = 0;
    Subscription self;
    self = event.Subscribe([&] {
        ++calls;
        self.Reset();
    });

    event.Raise();
    event.Raise();

    EXPECT_EQ(calls, 1);
    // Resetting itself left the event with no handlers at all.
    EXPECT_FALSE(event.HasHandlers());
}

TEST(EventTest, SubscriptionMayOutliveTheEvent)
{
    Subscription subscription;
    {
        Event<> event;
        subscription = event.Subscribe([] {});
    }
    // The event is destroyed before this Reset, which must still not throw.
    EXPECT_NO_THROW(subscription.Reset());
}

} // namespace
} // namespace Sorvane
