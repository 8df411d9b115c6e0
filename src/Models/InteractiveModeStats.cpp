/*
 * Records answers per question key in a list kept in first-seen order, and sums them into an
 * overall accuracy. Add finds or appends the key's entry through EntryFor, then updates its total
 * time, its counters and its list of confusions.
 */
#include "Models/InteractiveModeStats.h"

#include "Platform/Contains.h"

#include <algorithm>
#include <stdexcept>

namespace Sorvane {

InteractiveStats& InteractiveModeStats::EntryFor(const std::string& key)
{
    // A linear search by exact text. An unseen key is appended, which keeps the first-recorded
    // order.
    const auto it = std::find_if(
        stats_.begin(), stats_.end(), [&key](const auto& entry) { return entry.first == key; });
    if (it != stats_.end())
        return it->second;
    return stats_.emplace_back(key, InteractiveStats{}).second;
}

void InteractiveModeStats::Add(const std::string& key, Duration responseTime, bool correct,
    const std::optional<std::string>& givenInstead)
{
    InteractiveStats& entry = EntryFor(key);

    std::int64_t total = 0;
    // The sum is checked before anything is stored, so on overflow the counters stay untouched,
    // though a new key's empty entry remains.
    if (__builtin_add_overflow(entry.totalResponseTime_.count(), responseTime.count(), &total))
        throw std::overflow_error("The total response time is too long to be kept.");
    entry.totalResponseTime_ = Duration{total};

    if (correct)
        ++entry.timesCorrect_;
    else
        ++entry.timesIncorrect_;

    auto& mistakenFor = entry.mistakenFor_;
    if (givenInstead && !Contains(mistakenFor, *givenInstead))
        mistakenFor.push_back(*givenInstead);
}

float InteractiveModeStats::Accuracy() const
{
    std::int64_t correct = 0;
    std::int64_t incorrect = 0;
    for (const auto& [key, entry] : stats_) {
        correct += entry.TimesCorrect();
        incorrect += entry.TimesIncorrect();
    }
    if (correct + incorrect == 0)
        return 0.0f;
    // For example, 3 right and 1 wrong give 3 / 4 * 100 = 75.
    return static_cast<float>(correct) / static_cast<float>(correct + incorrect) * 100.0f;
}

} // namespace Sorvane
