#pragma once

#include "Platform/TaskScope.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Sorvane {

template <typename T = void>
class Task;

namespace Detail {

class TaskPromiseBase
{
public:
    // A task starts at once and runs synchronously up to its first real wait.
    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter
    {
        bool await_ready() noexcept { return false; }

        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> frame) noexcept
        {
            TaskPromiseBase& promise = frame.promise();
            if (promise.continuation_)
                return promise.continuation_;
            if (TaskScope* scope = promise.scope_) {
                // Detached: nobody will read the result or the failure.
                scope->Release(frame);
                frame.destroy();
            }
            return std::noop_coroutine();
        }

        void await_resume() noexcept { }
    };

    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { exception_ = std::current_exception(); }

    void SetContinuation(std::coroutine_handle<> continuation) { continuation_ = continuation; }
    void SetScope(TaskScope* scope) { scope_ = scope; }

    void RethrowIfFailed() const
    {
        if (exception_)
            std::rethrow_exception(exception_);
    }

private:
    std::coroutine_handle<> continuation_;
    TaskScope* scope_ = nullptr;
    std::exception_ptr exception_;
};

template <typename T>
class TaskPromise : public TaskPromiseBase
{
public:
    Task<T> get_return_object() noexcept;

    template <typename U>
    void return_value(U&& value)
    {
        value_.emplace(std::forward<U>(value));
    }

    T TakeResult()
    {
        RethrowIfFailed();
        return std::move(*value_);
    }

private:
    std::optional<T> value_;
};

template <>
class TaskPromise<void> : public TaskPromiseBase
{
public:
    Task<void> get_return_object() noexcept;
    void return_void() noexcept { }
    void TakeResult() const { RethrowIfFailed(); }
};

} // namespace Detail

// An asynchronous operation: a coroutine that starts when called, runs synchronously to its
// first wait and can be awaited once. A failure is rethrown to the awaiter. The task owns its
// frame: destroying the task destroys a suspended frame without resuming it. Tasks are not
// thread-safe: a task, its awaiter and whatever resumes it all live on one thread, the one whose
// scheduler its waits are posted to.
template <typename T>
class [[nodiscard]] Task
{
public:
    using promise_type = Detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle frame) noexcept
        : frame_(frame)
    { }
    Task(Task&& other) noexcept
        : frame_(std::exchange(other.frame_, {}))
    { }
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other) {
            Reset();
            frame_ = std::exchange(other.frame_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool IsValid() const { return static_cast<bool>(frame_); }
    bool IsCompleted() const { return frame_ && frame_.done(); }

    // For a task that has completed: its result, or its failure rethrown. Throws
    // std::logic_error for an empty task (default-made, moved from or detached) and for one that
    // has not finished yet.
    decltype(auto) Result()
    {
        if (!frame_)
            throw std::logic_error("An empty task has no result.");
        if (!frame_.done())
            throw std::logic_error("The task has not finished yet.");
        return frame_.promise().TakeResult();
    }

    // Lets the task run on without an owner: it frees itself when it finishes and its failure
    // is dropped. The scope destroys it if it is still suspended when the scope goes away.
    void Detach(TaskScope& scope)
    {
        if (!frame_)
            return;
        if (frame_.done()) {
            Reset();
            return;
        }
        frame_.promise().SetScope(&scope);
        scope.Adopt(frame_);
        frame_ = {};
    }

    // Throws std::logic_error for an empty task, in the awaiting coroutine.
    auto operator co_await() &&
    {
        if (!frame_)
            throw std::logic_error("An empty task cannot be awaited.");
        struct Awaiter
        {
            Handle frame;

            bool await_ready() const noexcept { return frame.done(); }
            void await_suspend(std::coroutine_handle<> awaiting) noexcept
            {
                frame.promise().SetContinuation(awaiting);
            }
            decltype(auto) await_resume() { return frame.promise().TakeResult(); }
        };
        return Awaiter{frame_};
    }

private:
    void Reset()
    {
        if (frame_)
            std::exchange(frame_, {}).destroy();
    }

    Handle frame_;
};

namespace Detail {

template <typename T>
Task<T> TaskPromise<T>::get_return_object() noexcept
{
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept
{
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}

} // namespace Detail

} // namespace Sorvane
