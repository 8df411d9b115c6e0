#pragma once

#include "ViewModels/MultiSelectableItem.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Sorvane {

class InteractiveModeStats;
class MainViewModel;

// "Play Weaknesses": from the statistics of a finished game, the options the user should practise
// next, made the selection of the view model's degree or chord-quality options.
namespace Weaknesses {

// The labels of what the user got wrong: the keys answered wrongly, then every key given
// instead, entry by entry; each once, where it first came up. After a Diatonics game, whose keys
// are the numerals of triads, each numeral is read back as the degree that carries it in the
// scale mode the statistics name; an empty key (an answer outside the scale mode) and a numeral
// that mode does not have name nothing.
std::vector<std::string> Labels(const InteractiveModeStats& stats);

// Selects exactly the options whose label is among the labels, enabled or not, and deselects the
// others; each change notifies as a click on the option's check box would. When no option is
// named at all the selection is left as it was, so that the next game still has something to
// ask. Returns whether the selection was applied.
template <typename T>
bool ApplySelections(
    const MultiSelectableItemList<T>& items, const std::vector<std::string>& labels)
{
    const auto named = [&labels](const auto& item) {
        return std::find(labels.begin(), labels.end(), item->Label()) != labels.end();
    };
    if (std::none_of(items.begin(), items.end(), named))
        return false;
    for (const auto& item : items)
        item->SetIsSelected(named(item));
    return true;
}

// Applies the labels of the statistics to the degree options after a degree game (Interactive
// or Diatonics) or to the chord-quality options after a chord game.
bool Apply(const InteractiveModeStats& stats, MainViewModel& viewModel);

} // namespace Weaknesses
} // namespace Sorvane
