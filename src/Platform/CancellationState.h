#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Sorvane::Detail {

// What a source and its tokens share. Lives as long as the longest holder, so a cancellation in
// progress survives its source being replaced or destroyed by a callback.
class CancellationState
{
public:
    using Callback = std::function<void()>;

    bool IsCancellationRequested() const { return cancelled_; }

    // Runs the callback at once when already cancelled and returns 0; otherwise returns the
    // registration's id.
    std::uint64_t Register(Callback callback);
    void Unregister(std::uint64_t id);
    void Cancel();

private:
    struct Entry
    {
        std::uint64_t id;
        Callback callback;
    };

    bool cancelled_ = false;
    std::uint64_t nextId_ = 1;
    std::vector<Entry> entries_;
};

} // namespace Sorvane::Detail
