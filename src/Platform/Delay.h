#pragma once

#include "Platform/CancellationRegistration.h"
#include "Platform/CancellationToken.h"
#include "Platform/Scheduler.h"

#include <chrono>
#include <coroutine>
#include <optional>

namespace Sorvane {

// Awaitable wait on the current scheduler. A token cancelled beforehand throws at once without
// waiting; a zero wait completes without suspending. Expiry resumes the waiter from the
// scheduler; cancellation resumes it inside Cancel() with OperationCanceled and withdraws the
// timer. Destroying a suspended frame withdraws both. The scheduler current at the suspension
// must outlive the wait, and the wait, its token's source and the scheduler share one thread.
class [[nodiscard]] DelayAwaiter
{
public:
    DelayAwaiter(std::chrono::milliseconds duration, CancellationToken token);
    DelayAwaiter(const DelayAwaiter&) = delete;
    DelayAwaiter& operator=(const DelayAwaiter&) = delete;
    ~DelayAwaiter();

    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const;

private:
    void OnElapsed();
    void OnCancelled();

    std::chrono::milliseconds duration_;
    CancellationToken token_;
    Scheduler* scheduler_ = nullptr;
    std::optional<TimerId> timer_;
    CancellationRegistration registration_;
    std::coroutine_handle<> waiter_;
    bool cancelled_ = false;
};

inline DelayAwaiter Delay(std::chrono::milliseconds duration, CancellationToken token = {})
{
    return DelayAwaiter(duration, std::move(token));
}

} // namespace Sorvane
