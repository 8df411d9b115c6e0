/*
 * Converts between Duration tick counts, at 10,000 per millisecond, and milliseconds as a double.
 */
#include "Converters/TimeSpanToMillisecondsConverter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Sorvane {

namespace {
constexpr double kTicksPerMillisecond = 10'000.0;
// The largest signed 64-bit tick count divided by 10,000, truncated; Convert clamps to it.
constexpr double kMaxMilliseconds = 922'337'203'685'477.0;
// 2^63: the first tick count a signed 64-bit integer cannot hold.
constexpr double kTickLimit = 9'223'372'036'854'775'808.0;
} // namespace

double TimeSpanToMillisecondsConverter::Convert(Duration duration)
{
    const double milliseconds = static_cast<double>(duration.count()) / kTicksPerMillisecond;
    return std::clamp(milliseconds, -kMaxMilliseconds, kMaxMilliseconds);
}

Duration TimeSpanToMillisecondsConverter::ConvertBack(double milliseconds)
{
    if (std::isnan(milliseconds))
        throw std::invalid_argument("A duration cannot be made of a value that is not a number.");
    // Truncation drops parts of a tick toward zero: 1.23456 ms is 12345 ticks.
    const double ticks = std::trunc(milliseconds * kTicksPerMillisecond);
    // Written as a negated test so that infinities also throw; exactly 2^63 fails.
    if (!(ticks < kTickLimit && ticks >= -kTickLimit))
        throw std::overflow_error("The duration is too long.");
    return Duration{static_cast<Duration::rep>(ticks)};
}

} // namespace Sorvane
