/*
 * Suspends a coroutine for a duration using the current scheduler's timer, racing it against the
 * token. Whichever fires first clears the other, so the coroutine resumes once and throws
 * OperationCanceled if the token won.
 */
#include "Platform/Delay.h"

#include "Platform/OperationCanceled.h"

#include <stdexcept>
#include <utility>

namespace Sorvane {

DelayAwaiter::DelayAwaiter(std::chrono::milliseconds duration, CancellationToken token)
    : duration_(duration)
    , token_(std::move(token))
{
    if (duration_ < std::chrono::milliseconds::zero())
        throw std::invalid_argument("A delay cannot be negative.");
}

DelayAwaiter::~DelayAwaiter()
{
    // A pending timer is cancelled so it cannot run OnElapsed on a destroyed awaiter.
    if (timer_)
        scheduler_->CancelTimer(*timer_);
}

bool DelayAwaiter::await_ready() const
{
    token_.ThrowIfCancellationRequested();
    // A token already cancelled throws first; a zero delay then completes without suspending.
    return duration_ == std::chrono::milliseconds::zero();
}

void DelayAwaiter::await_suspend(std::coroutine_handle<> waiter)
{
    waiter_ = waiter;
    scheduler_ = &Scheduler::Current();
    // The timer is posted before registering because Register can run OnCancelled at once, and
    // OnCancelled dereferences timer_.
    timer_ = scheduler_->PostDelayed(duration_, [this] { OnElapsed(); });
    registration_ = token_.Register([this] { OnCancelled(); });
}

void DelayAwaiter::await_resume() const
{
    if (cancelled_)
        throw OperationCanceled();
}

void DelayAwaiter::OnElapsed()
{
    timer_.reset();
    registration_.Dispose();
    // The waiter may finish and free this awaiter: nothing of it is touched after resuming.
    waiter_.resume();
}

void DelayAwaiter::OnCancelled()
{
    scheduler_->CancelTimer(*std::exchange(timer_, std::nullopt));
    cancelled_ = true;
    waiter_.resume();
}

} // namespace Sorvane
