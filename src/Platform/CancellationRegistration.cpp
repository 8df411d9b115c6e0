/*
 * Holds one callback id on a shared cancellation state through a weak pointer, so a registration
 * never keeps the state alive. An id of 0 marks an empty or disposed registration, and a move
 * leaves its source at 0.
 */
#include "Platform/CancellationRegistration.h"

#include "Platform/CancellationState.h"

#include <utility>

namespace Sorvane {

CancellationRegistration::CancellationRegistration(
    std::weak_ptr<Detail::CancellationState> state, std::uint64_t id)
    : state_(std::move(state))
    , id_(id)
{ }

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : state_(std::move(other.state_))
    , id_(std::exchange(other.id_, 0))
{ }

CancellationRegistration& CancellationRegistration::operator=(
    CancellationRegistration&& other) noexcept
{
    if (this != &other) {
        // This registration's own callback is removed before it takes over the other's.
        Dispose();
        state_ = std::move(other.state_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

CancellationRegistration::~CancellationRegistration()
{
    Dispose();
}

void CancellationRegistration::Dispose()
{
    if (id_ == 0)
        return;
    // A state that is already gone has nothing left to unregister.
    if (const auto state = state_.lock())
        state->Unregister(id_);
    state_.reset();
    id_ = 0;
}

} // namespace Sorvane
