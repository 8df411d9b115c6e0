#include "Platform/CancellationSource.h"

#include "Platform/CancellationState.h"

namespace Sorvane {

CancellationSource::CancellationSource()
    : state_(std::make_shared<Detail::CancellationState>())
{ }

CancellationToken CancellationSource::Token() const
{
    return CancellationToken(state_);
}

bool CancellationSource::IsCancellationRequested() const
{
    return state_->IsCancellationRequested();
}

void CancellationSource::Cancel()
{
    // Keep the state alive through delivery even if a callback destroys this source.
    const auto state = state_;
    state->Cancel();
}

} // namespace Sorvane
