/*
 * Holds one unsubscribe callback and runs it at most once: moving hands it over and empties the
 * source, and Reset clears the member before calling it, so a callback that reaches back into this
 * subscription finds it already empty.
 */
#pragma once

#include <functional>
#include <utility>

namespace Sorvane {

// Keeps a handler subscribed; destroying or resetting it unsubscribes. Safe to outlive what it
// subscribed to.
class [[nodiscard]] Subscription
{
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe)
        : unsubscribe_(std::move(unsubscribe))
    { }
    Subscription(Subscription&& other) noexcept
        : unsubscribe_(std::exchange(other.unsubscribe_, nullptr))
    { }
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            // The target's old subscription is dropped before it takes the new one.
            Reset();
            unsubscribe_ = std::exchange(other.unsubscribe_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset()
    {
        if (auto unsubscribe = std::exchange(unsubscribe_, nullptr))
            unsubscribe();
    }

private:
    std::function<void()> unsubscribe_;
};

} // namespace Sorvane
