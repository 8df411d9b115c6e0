#pragma once

#include <chrono>
#include <cstdint>

namespace Sorvane {

// A span of time counted in 100-nanosecond ticks, the unit response times, averages and the
// folk media clock are kept in.
using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

inline constexpr Duration FromMilliseconds(std::int64_t milliseconds)
{
    return std::chrono::milliseconds{milliseconds};
}

// Whole milliseconds, truncated toward zero.
inline constexpr std::int64_t TotalMilliseconds(Duration duration)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
}

} // namespace Sorvane
