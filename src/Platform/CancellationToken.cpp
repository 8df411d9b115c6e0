/*
 * Observes and registers on a shared cancellation state. A token without a state never reports
 * cancellation and registers nothing.
 */
#include "Platform/CancellationToken.h"

#include "Platform/CancellationState.h"
#include "Platform/OperationCanceled.h"

#include <utility>

namespace Sorvane {

CancellationToken::CancellationToken(std::shared_ptr<Detail::CancellationState> state)
    : state_(std::move(state))
{ }

bool CancellationToken::IsCancellationRequested() const
{
    return state_ && state_->IsCancellationRequested();
}

void CancellationToken::ThrowIfCancellationRequested() const
{
    if (IsCancellationRequested())
        throw OperationCanceled();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const
{
    if (!state_)
        return {};
    const auto id = state_->Register(std::move(callback));
    // An id of 0 means the state was already cancelled and has run the callback, so the returned
    // registration is empty and removes nothing.
    if (id == 0)
        return {};
    return CancellationRegistration(state_, id);
}

} // namespace Sorvane
