#pragma once

#include "Platform/ObservableObject.h"

#include <memory>
#include <string>
#include <vector>

namespace Sorvane {

// One option the user can include in the game: the twelve degree options (over text, whose label
// is the degree label) and the seven chord-quality options (over ChordQuality).
template <typename T>
class MultiSelectableItem : public ObservableObject
{
public:
    static constexpr ObservableProperty IsSelectedProperty{"IsSelected"};
    static constexpr ObservableProperty IsEnabledProperty{"IsEnabled"};

    MultiSelectableItem() = default;
    MultiSelectableItem(std::string label, T value)
        : label_(std::move(label))
        , value_(std::move(value))
    { }

    const std::string& Label() const { return label_; }
    void SetLabel(std::string label) { label_ = std::move(label); }

    const T& Value() const { return value_; }
    void SetValue(T value) { value_ = std::move(value); }

    bool IsSelected() const { return isSelected_; }
    void SetIsSelected(bool value) { SetProperty(isSelected_, value, IsSelectedProperty); }

    bool IsEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool value) { SetProperty(isEnabled_, value, IsEnabledProperty); }

private:
    std::string label_;
    T value_{};
    bool isSelected_ = true;
    bool isEnabled_ = true;
};

// The view model creates the items once and shares the very same list with the game.
template <typename T>
using MultiSelectableItemList = std::vector<std::shared_ptr<MultiSelectableItem<T>>>;

} // namespace Sorvane
