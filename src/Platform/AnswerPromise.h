#pragma once

#include "Platform/CancellationRegistration.h"
#include "Platform/CancellationToken.h"
#include "Platform/OperationCanceled.h"
#include "Platform/Scheduler.h"

#include <coroutine>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Sorvane {

// A one-shot answer that a loop waits for. Setting the result only stores it: the waiter
// resumes later from the scheduler, never inside the setter that answered. A waiter whose
// token is cancelled before it has resumed ends with OperationCanceled, inside Cancel(). The
// promise, its waiter and whoever answers share one thread, and the scheduler current when the
// waiter suspends must outlive the wait.
template <typename T>
class AnswerPromise : public std::enable_shared_from_this<AnswerPromise<T>>
{
public:
    class [[nodiscard]] Waiter
    {
    public:
        Waiter(std::shared_ptr<AnswerPromise> promise, CancellationToken token)
            : promise_(std::move(promise))
            , token_(std::move(token))
        { }
        Waiter(const Waiter&) = delete;
        Waiter& operator=(const Waiter&) = delete;
        ~Waiter()
        {
            if (resumePost_)
                scheduler_->CancelTimer(*resumePost_);
            if (promise_->waiter_ == this)
                promise_->waiter_ = nullptr;
        }

        // A result already there wins over a cancelled token.
        bool await_ready() const
        {
            if (promise_->IsCompleted())
                return true;
            token_.ThrowIfCancellationRequested();
            return false;
        }

        void await_suspend(std::coroutine_handle<> waiting)
        {
            if (promise_->waiter_)
                throw std::logic_error("An answer can have only one waiter.");
            waiting_ = waiting;
            scheduler_ = &Scheduler::Current();
            promise_->waiter_ = this;
            registration_ = token_.Register([this] { OnCancelled(); });
        }

        T await_resume()
        {
            if (cancelled_)
                throw OperationCanceled();
            return *promise_->value_;
        }

    private:
        friend class AnswerPromise;

        void OnResult()
        {
            promise_->waiter_ = nullptr;
            resumePost_ = scheduler_->Post([this] {
                resumePost_.reset();
                registration_.Dispose();
                waiting_.resume();
            });
        }

        void OnCancelled()
        {
            if (resumePost_)
                scheduler_->CancelTimer(*std::exchange(resumePost_, std::nullopt));
            promise_->waiter_ = nullptr;
            cancelled_ = true;
            waiting_.resume();
        }

        std::shared_ptr<AnswerPromise> promise_;
        CancellationToken token_;
        Scheduler* scheduler_ = nullptr;
        std::coroutine_handle<> waiting_;
        CancellationRegistration registration_;
        std::optional<TimerId> resumePost_;
        bool cancelled_ = false;
    };

    static std::shared_ptr<AnswerPromise> Create()
    {
        return std::shared_ptr<AnswerPromise>(new AnswerPromise());
    }

    bool IsCompleted() const { return value_.has_value(); }

    // Stores the first result only; a later one is refused.
    bool TrySetResult(T value)
    {
        if (value_)
            return false;
        value_.emplace(std::move(value));
        if (waiter_)
            waiter_->OnResult();
        return true;
    }

    Waiter Wait(CancellationToken token = {})
    {
        return Waiter(this->shared_from_this(), std::move(token));
    }

private:
    AnswerPromise() = default;

    std::optional<T> value_;
    Waiter* waiter_ = nullptr;
};

} // namespace Sorvane
