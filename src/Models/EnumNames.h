#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace Sorvane::Detail {

// The member name of an enumeration value whose members run from 0 in declaration order.
template <typename Enum, std::size_t N>
std::string_view EnumName(Enum value, const std::array<std::string_view, N>& names)
{
    const auto index = static_cast<std::size_t>(value);
    if (static_cast<long long>(value) < 0 || index >= N)
        throw std::out_of_range("The value is not a member of its enumeration.");
    return names[index];
}

} // namespace Sorvane::Detail
