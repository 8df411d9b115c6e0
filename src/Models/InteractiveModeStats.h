#pragma once

#include "Models/GameMode.h"
#include "Models/InteractiveStats.h"
#include "Models/ScaleMode.h"
#include "Platform/Duration.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Sorvane {

// Every answer of one scored game, per question key: a degree label (Interactive), a roman
// numeral (Diatonics) or a chord quality's name (ChordQuality). Keys are compared as exact text.
class InteractiveModeStats
{
public:
    // In the order the keys were first recorded, which is the order the dialog lists them in.
    using Entries = std::vector<std::pair<std::string, InteractiveStats>>;

    explicit InteractiveModeStats(GameMode mode)
        : mode_(mode)
    { }

    const Entries& Stats() const { return stats_; }
    GameMode Mode() const { return mode_; }

    // A Diatonics game keys its statistics by the numerals of triads, which only name degrees
    // within a scale mode: this is the mode they were named in, the one of the latest answer.
    // None for every other game. Mode() alone cannot tell: Diatonics records as Interactive.
    std::optional<ScaleMode> NumeralScaleMode() const { return numeralScaleMode_; }
    void SetNumeralScaleMode(ScaleMode value) { numeralScaleMode_ = value; }

    // Records one answer to the key; givenInstead is the key the user named instead, absent for a
    // right answer. A total past the largest duration throws std::overflow_error.
    void Add(const std::string& key, Duration responseTime, bool correct,
        const std::optional<std::string>& givenInstead);

    // Percentage of right answers over every key; 0 before the first answer.
    float Accuracy() const;

private:
    InteractiveStats& EntryFor(const std::string& key);

    Entries stats_;
    GameMode mode_;
    std::optional<ScaleMode> numeralScaleMode_;
};

} // namespace Sorvane
