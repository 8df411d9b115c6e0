#pragma once

#include "Platform/Duration.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Sorvane {

class InteractiveModeStats;

// The answers one question key received in a game: how often right and wrong, which keys the
// user gave instead, and how long the answers took in all.
class InteractiveStats
{
public:
    // The keys given instead of this one, each once, in the order first given.
    const std::vector<std::string>& MistakenFor() const { return mistakenFor_; }
    std::int32_t TimesCorrect() const { return timesCorrect_; }
    std::int32_t TimesIncorrect() const { return timesIncorrect_; }
    Duration TotalResponseTime() const { return totalResponseTime_; }

    // The total over the number of answers, rounded to the nearest tick, halves to even. An entry
    // without answers has no average: asking for it throws std::domain_error.
    Duration AverageResponseTime() const;

    // 0 to 1: mostly few wrong answers, then few different confusions, a little speed.
    float Familiarity() const;

private:
    friend class InteractiveModeStats;

    std::vector<std::string> mistakenFor_;
    std::int32_t timesCorrect_ = 0;
    std::int32_t timesIncorrect_ = 0;
    Duration totalResponseTime_{};
};

} // namespace Sorvane
