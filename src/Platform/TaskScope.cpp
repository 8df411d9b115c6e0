#include "Platform/TaskScope.h"

#include <utility>

namespace Sorvane {

TaskScope::~TaskScope()
{
    // Destroying a frame runs destructors only (timers and registrations are withdrawn), but
    // take the set first so that nothing it triggers can touch it.
    auto frames = std::exchange(frames_, {});
    for (void* address : frames)
        std::coroutine_handle<>::from_address(address).destroy();
}

void TaskScope::Adopt(std::coroutine_handle<> frame)
{
    frames_.insert(frame.address());
}

void TaskScope::Release(std::coroutine_handle<> frame)
{
    frames_.erase(frame.address());
}

} // namespace Sorvane
