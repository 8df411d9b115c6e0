#pragma once

#include "Platform/CancellationToken.h"

#include <memory>

namespace Sorvane {

namespace Detail {
class CancellationState;
}

// Signals cancellation to every token made from it. Cancel() runs the registered callbacks
// synchronously, newest first, so whatever waits on a token has resumed when it returns. Not
// thread-safe: the source, its tokens and their waits share one thread.
class CancellationSource
{
public:
    CancellationSource();
    CancellationSource(const CancellationSource&) = delete;
    CancellationSource& operator=(const CancellationSource&) = delete;

    CancellationToken Token() const;
    bool IsCancellationRequested() const;

    // Harmless to call again, also from inside one of its own callbacks.
    void Cancel();

private:
    std::shared_ptr<Detail::CancellationState> state_;
};

} // namespace Sorvane
