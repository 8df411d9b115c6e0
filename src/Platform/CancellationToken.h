#pragma once

#include "Platform/CancellationRegistration.h"

#include <functional>
#include <memory>

namespace Sorvane {

namespace Detail {
class CancellationState;
}

// A view of a cancellation source that can be observed but not cancelled. A default token is
// never cancelled.
class CancellationToken
{
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state);

    bool CanBeCanceled() const { return state_ != nullptr; }
    bool IsCancellationRequested() const;
    void ThrowIfCancellationRequested() const;

    // Calls the callback when the source is cancelled, inside Cancel(); at once if it already
    // is. Callbacks run newest first.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

private:
    std::shared_ptr<Detail::CancellationState> state_;
};

} // namespace Sorvane
