#pragma once

#include <coroutine>
#include <unordered_set>

namespace Sorvane {

// Owns detached tasks. A detached task frees itself when it finishes; whatever is still
// suspended when the scope goes away is destroyed without being resumed, so no coroutine
// outlives the objects it works on.
class TaskScope
{
public:
    TaskScope() = default;
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope();

    std::size_t Count() const { return frames_.size(); }

    // Used by Task::Detach and by a detached frame that finishes.
    void Adopt(std::coroutine_handle<> frame);
    void Release(std::coroutine_handle<> frame);

private:
    std::unordered_set<void*> frames_;
};

} // namespace Sorvane
