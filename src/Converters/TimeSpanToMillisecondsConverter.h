#pragma once

#include "Platform/Duration.h"

namespace Sorvane {

// Durations to and from milliseconds, for sliders that work in plain numbers.
class TimeSpanToMillisecondsConverter
{
public:
    TimeSpanToMillisecondsConverter() = delete;

    // Ticks / 10 000, kept within the range a tick count can express in whole milliseconds.
    static double Convert(Duration duration);
    // Milliseconds × 10 000 ticks, cut toward zero. Not-a-number throws std::invalid_argument;
    // a result beyond a 64-bit tick count throws std::overflow_error.
    static Duration ConvertBack(double milliseconds);
};

} // namespace Sorvane
