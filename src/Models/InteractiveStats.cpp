#include "Models/InteractiveStats.h"

#include <cmath>
#include <stdexcept>

namespace Sorvane {

Duration InteractiveStats::AverageResponseTime() const
{
    const std::int64_t answers = static_cast<std::int64_t>(timesCorrect_) + timesIncorrect_;
    if (answers <= 0)
        throw std::domain_error("There is no average of no answers.");
    // The quotient never exceeds the total, so it fits in ticks. nearbyint rounds halves to even
    // in the default rounding mode, which nothing here changes.
    const double ticks =
        static_cast<double>(totalResponseTime_.count()) / static_cast<double>(answers);
    return Duration{static_cast<std::int64_t>(std::nearbyint(ticks))};
}

float InteractiveStats::Familiarity() const
{
    if (timesCorrect_ == 0)
        return 0.0f;
    const float a = 1.0f / (static_cast<float>(timesIncorrect_) + 1.0f);
    const float b = 1.0f / (static_cast<float>(mistakenFor_.size()) + 1.0f);
    const double seconds = static_cast<double>(AverageResponseTime().count()) / 10'000'000.0;
    const float speed = seconds < 1.0 ? 1.0f : seconds < 2.0 ? 0.5f : 0.2f;
    return speed * 0.1f + (b * 0.3f + a * 0.6f);
}

} // namespace Sorvane
