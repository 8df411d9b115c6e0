#include "Platform/CancellationState.h"

#include <algorithm>
#include <utility>

namespace Sorvane::Detail {

std::uint64_t CancellationState::Register(Callback callback)
{
    if (cancelled_) {
        callback();
        return 0;
    }
    const auto id = nextId_++;
    entries_.push_back({id, std::move(callback)});
    return id;
}

void CancellationState::Unregister(std::uint64_t id)
{
    const auto it = std::find_if(
        entries_.begin(), entries_.end(), [id](const Entry& entry) { return entry.id == id; });
    if (it != entries_.end())
        entries_.erase(it);
}

void CancellationState::Cancel()
{
    if (cancelled_)
        return;
    cancelled_ = true;
    // Each callback leaves the list before it runs: it may resume a waiter that unregisters
    // itself, registers something new, or cancels other sources.
    while (!entries_.empty()) {
        auto callback = std::move(entries_.back().callback);
        entries_.pop_back();
        callback();
    }
}

} // namespace Sorvane::Detail
