#pragma once

#include "Platform/Subscription.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Sorvane {

// A synchronous event. Handlers run in subscription order over a snapshot of the list taken when
// the event is raised: one subscribed meanwhile waits for the next raise, one unsubscribed
// meanwhile is not called any more. Raising allocates nothing.
template <typename... Args>
class Event
{
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Handler handler)
    {
        auto entry = std::make_shared<Entry>(std::move(handler));
        auto list = std::make_shared<List>(*state_->list);
        list->push_back(entry);
        state_->list = std::move(list);
        return Subscription([weakState = std::weak_ptr<State>(state_), entry] {
            entry->active = false;
            if (const auto state = weakState.lock())
                Remove(*state, entry);
        });
    }

    void Raise(Args... args) const
    {
        const auto snapshot = state_->list;
        for (const auto& entry : *snapshot) {
            if (entry->active)
                entry->handler(args...);
        }
    }

    bool HasHandlers() const { return !state_->list->empty(); }

private:
    struct Entry
    {
        explicit Entry(Handler h)
            : handler(std::move(h))
        { }
        Handler handler;
        bool active = true;
    };
    using List = std::vector<std::shared_ptr<Entry>>;
    struct State
    {
        std::shared_ptr<const List> list = std::make_shared<const List>();
    };

    static void Remove(State& state, const std::shared_ptr<Entry>& entry)
    {
        auto list = std::make_shared<List>(*state.list);
        list->erase(std::remove(list->begin(), list->end(), entry), list->end());
        state.list = std::move(list);
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace Sorvane
