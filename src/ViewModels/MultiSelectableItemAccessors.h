#pragma once

#include "ViewModels/MultiSelectableItem.h"
#include "ViewModels/PropertyAccessor.h"

#include <string>

namespace Sorvane {

// The properties of an option that the settings card's check boxes bind.
template <typename T>
class MultiSelectableItemAccessors
{
public:
    MultiSelectableItemAccessors() = delete;

    using Item = MultiSelectableItem<T>;

    // A plain store: the label is never notified.
    static constexpr PropertyAccessor<Item, std::string> Label{"Label",
        [](Item& item) { return item.Label(); },
        [](Item& item, std::string value) { item.SetLabel(std::move(value)); }};
    static constexpr PropertyAccessor<Item, bool> IsSelected{"IsSelected",
        [](Item& item) { return item.IsSelected(); },
        [](Item& item, bool value) { item.SetIsSelected(value); }};
    static constexpr PropertyAccessor<Item, bool> IsEnabled{"IsEnabled",
        [](Item& item) { return item.IsEnabled(); },
        [](Item& item, bool value) { item.SetIsEnabled(value); }};
};

} // namespace Sorvane
