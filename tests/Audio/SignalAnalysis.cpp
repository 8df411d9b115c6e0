#include "SignalAnalysis.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace Sorvane::Testing {
namespace {

double Db(double amplitude)
{
    return amplitude > 0 ? 20.0 * std::log10(amplitude) : -std::numeric_limits<double>::infinity();
}

// The period by the YIN difference function: robust against taking a multiple of it, but pulled
// by the slightly sharp upper partials of real strings.
double PeriodicFrequency(std::span<const float> samples, int sampleRate)
{
    const std::size_t maxLag = static_cast<std::size_t>(sampleRate / 40);
    const std::size_t minLag = static_cast<std::size_t>(sampleRate / 2000);
    if (samples.size() < 2 * maxLag + 2)
        return 0;
    const std::size_t window = samples.size() - maxLag - 1;

    std::vector<double> difference(maxLag + 2, 0.0);
    for (std::size_t lag = 1; lag <= maxLag + 1; ++lag) {
        double sum = 0;
        for (std::size_t j = 0; j < window; ++j) {
            const double delta = double(samples[j]) - double(samples[j + lag]);
            sum += delta * delta;
        }
        difference[lag] = sum;
    }
    // Normalised by the running mean, so that the first dip well below the mean is the period and
    // not one of its multiples.
    std::vector<double> normalised(difference.size(), 1.0);
    double running = 0;
    for (std::size_t lag = 1; lag < difference.size(); ++lag) {
        running += difference[lag];
        normalised[lag] = running > 0 ? difference[lag] * double(lag) / running : 1.0;
    }
    constexpr double kThreshold = 0.15;
    for (std::size_t lag = std::max<std::size_t>(minLag, 2); lag <= maxLag; ++lag) {
        if (normalised[lag] >= kThreshold)
            continue;
        while (lag + 1 <= maxLag && normalised[lag + 1] < normalised[lag])
            ++lag;
        // The true period lies between samples: fit a parabola through the raw differences.
        const double before = difference[lag - 1];
        const double at = difference[lag];
        const double after = difference[lag + 1];
        const double curvature = before - 2 * at + after;
        const double shift = curvature > 0 ? 0.5 * (before - after) / curvature : 0.0;
        return double(sampleRate) / (double(lag) + shift);
    }
    return 0;
}

} // namespace

double Fundamental(std::span<const float> samples, int sampleRate)
{
    const double coarse = PeriodicFrequency(samples, sampleRate);
    if (coarse <= 0)
        return 0;
    // The strongest partial within half a semitone of the period's frequency, to a tenth of a cent:
    // scanned in steps of a cent, then the peak's parabola through its neighbours.
    std::vector<double> levels;
    for (int cents = -50; cents <= 50; ++cents)
        levels.push_back(ToneDb(samples, coarse * std::exp2(cents / 1200.0), sampleRate));
    const auto peak = std::max_element(levels.begin() + 1, levels.end() - 1) - levels.begin();
    const double before = levels[peak - 1];
    const double at = levels[peak];
    const double after = levels[peak + 1];
    const double curvature = before - 2 * at + after;
    const double shift = curvature < 0 ? 0.5 * (before - after) / curvature : 0.0;
    return coarse * std::exp2((double(peak) - 50 + shift) / 1200.0);
}

double RmsDb(std::span<const float> samples)
{
    if (samples.empty())
        return Db(0);
    double sum = 0;
    for (const float sample : samples)
        sum += double(sample) * double(sample);
    return Db(std::sqrt(sum / double(samples.size())));
}

double ToneDb(std::span<const float> samples, double frequency, int sampleRate)
{
    const std::size_t n = samples.size();
    if (n < 2)
        return Db(0);
    const double step = 2 * std::numbers::pi * frequency / sampleRate;
    double real = 0;
    double imaginary = 0;
    double windowSum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(n - 1));
        real += w * samples[i] * std::cos(step * double(i));
        imaginary -= w * samples[i] * std::sin(step * double(i));
        windowSum += w;
    }
    return Db(2 * std::hypot(real, imaginary) / windowSum);
}

std::optional<std::size_t> Onset(std::span<const float> samples, double thresholdDb, int sampleRate)
{
    const auto window = static_cast<std::size_t>(sampleRate / 100);
    for (std::size_t at = 0; at + window <= samples.size(); at += window / 4) {
        if (RmsDb(samples.subspan(at, window)) > thresholdDb)
            return at;
    }
    return std::nullopt;
}

double KeyFrequency(int key)
{
    return 440.0 * std::pow(2.0, (key - 69) / 12.0);
}

double Cents(double frequency, double reference)
{
    return 1200.0 * std::log2(frequency / reference);
}

} // namespace Sorvane::Testing
