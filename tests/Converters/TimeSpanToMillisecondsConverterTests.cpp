/*
 * Checks conversion between a Duration and a double count of milliseconds, both ways. The expected
 * values imply a 100 ns tick: 15'000'005 ticks are 1500.0005 ms. ConvertBack cuts towards zero to
 * whole ticks and throws for NaN and for counts past the Duration range.
 */
#include "Converters/TimeSpanToMillisecondsConverter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>

using namespace std::chrono_literals;

namespace Sorvane {
namespace {

using Converter = TimeSpanToMillisecondsConverter;

TEST(TimeSpanToMillisecondsConverterTest, DurationsBecomeMilliseconds)
{
    EXPECT_EQ(Converter::Convert(1500ms), 1500.0);
    EXPECT_EQ(Converter::Convert(Duration{15'000'005}), 1500.0005);
    EXPECT_EQ(Converter::Convert(Duration{-25'000}), -2.5);
    // The largest tick count divided by 10'000 ticks per millisecond is expected as the whole
    // number 922'337'203'685'477.
    EXPECT_EQ(Converter::Convert(Duration::max()), 922'337'203'685'477.0);
    EXPECT_EQ(Converter::Convert(Duration::min()), -922'337'203'685'477.0);
}

TEST(TimeSpanToMillisecondsConverterTest, MillisecondsBecomeWholeTicksCutTowardZero)
{
    // 1500.00009 ms is 15'000'000.9 ticks, cut to 15'000'000. -2.50009 ms is -25'000.9 ticks, cut
    // towards zero to -25'000.
    EXPECT_EQ(Converter::ConvertBack(1500.00009), Duration{15'000'000});
    EXPECT_EQ(Converter::ConvertBack(-2.50009), Duration{-25'000});
    EXPECT_EQ(Converter::ConvertBack(0.0), Duration::zero());
    EXPECT_EQ(Converter::ConvertBack(Converter::Convert(1234ms)), Duration{1234ms});
}

TEST(TimeSpanToMillisecondsConverterTest, NotANumberAndOverflowAreRefused)
{
    EXPECT_THROW(
        Converter::ConvertBack(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    // ±1e300 ms and infinity lie far beyond the roughly 9.2e14 ms a Duration can hold.
    EXPECT_THROW(Converter::ConvertBack(1e300), std::overflow_error);
    EXPECT_THROW(Converter::ConvertBack(-1e300), std::overflow_error);
    EXPECT_THROW(
        Converter::ConvertBack(std::numeric_limits<double>::infinity()), std::overflow_error);
    // The largest millisecond count the clamp allows still fits.
    EXPECT_NO_THROW(Converter::ConvertBack(922'337'203'685'477.0));
}

} // namespace
} // namespace Sorvane
