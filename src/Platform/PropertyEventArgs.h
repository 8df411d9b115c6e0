#pragma once

#include <string_view>

namespace Sorvane {

struct PropertyChangingEventArgs
{
    std::string_view PropertyName;
};

struct PropertyChangedEventArgs
{
    std::string_view PropertyName;
};

// The one changing and one changed argument a stored observable property notifies with, shared
// by every instance so that a setter allocates nothing.
struct ObservableProperty
{
    constexpr explicit ObservableProperty(std::string_view name)
        : Changing{name}
        , Changed{name}
    { }

    constexpr std::string_view Name() const { return Changed.PropertyName; }

    PropertyChangingEventArgs Changing;
    PropertyChangedEventArgs Changed;
};

} // namespace Sorvane
