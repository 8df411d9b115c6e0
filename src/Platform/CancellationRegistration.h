#pragma once

#include <cstdint>
#include <memory>

namespace Sorvane {

namespace Detail {
class CancellationState;
}

// Keeps a callback registered on a token; destroying or disposing it removes the callback.
// Removing is harmless at any time, also while the source is delivering its callbacks.
class CancellationRegistration
{
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<Detail::CancellationState> state, std::uint64_t id);
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration();

    void Dispose();

private:
    std::weak_ptr<Detail::CancellationState> state_;
    std::uint64_t id_ = 0;
};

} // namespace Sorvane
