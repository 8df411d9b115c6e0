/*
 * Turns a finished game's statistics into the labels the user should practise, and makes them the
 * selection of one of the view model's option lists. Labels collects the wrongly answered keys,
 * then the keys given in their place. When the statistics name a numeral scale mode, it maps those
 * numerals to degrees through that mode's triads. Apply selects degree options for Interactive
 * games and chord-quality options for any other mode.
 */
#include "Controls/Weaknesses.h"

#include "Models/InteractiveModeStats.h"
#include "Models/MusicTheory.h"
#include "ViewModels/MainViewModel.h"

#include <optional>

namespace Sorvane::Weaknesses {

namespace {

// The degree of the scale mode whose triad has this numeral; none when the mode has no such
// triad.
std::optional<std::string> DegreeOfNumeral(const std::string& numeral, ScaleMode scaleMode)
{
    // The first degree whose triad carries the numeral wins; it is moved out of the list the loop
    // keeps alive.
    for (auto& degree : MusicTheory::DegsForScaleMode(scaleMode)) {
        const auto triad = MusicTheory::TriadQuality(degree, scaleMode);
        if (triad && triad->first == numeral)
            return std::move(degree);
    }
    return std::nullopt;
}

void AddOnce(std::vector<std::string>& labels, const std::string& label)
{
    // A linear search keeps first-seen order and drops repeats.
    if (std::find(labels.begin(), labels.end(), label) == labels.end())
        labels.push_back(label);
}

} // namespace

std::vector<std::string> Labels(const InteractiveModeStats& stats)
{
    std::vector<std::string> keys;
    for (const auto& [key, entry] : stats.Stats()) {
        if (entry.TimesIncorrect() > 0)
            AddOnce(keys, key);
    }
    for (const auto& [key, entry] : stats.Stats()) {
        for (const auto& given : entry.MistakenFor())
            AddOnce(keys, given);
    }

    const auto scaleMode = stats.NumeralScaleMode();
    // With no scale mode, the keys themselves are the labels.
    if (!scaleMode)
        return keys;
    std::vector<std::string> degrees;
    for (const auto& numeral : keys) {
        if (numeral.empty())
            continue;
        if (auto degree = DegreeOfNumeral(numeral, *scaleMode))
            AddOnce(degrees, *degree);
    }
    return degrees;
}

bool Apply(const InteractiveModeStats& stats, MainViewModel& viewModel)
{
    const auto labels = Labels(stats);
    // Only Interactive picks the degree options.
    if (stats.Mode() == GameMode::Interactive)
        return ApplySelections(*viewModel.Degrees(), labels);
    return ApplySelections(*viewModel.ChordQualities(), labels);
}

} // namespace Sorvane::Weaknesses
