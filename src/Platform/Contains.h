#pragma once

#include <algorithm>
#include <iterator>

namespace Sorvane {

// Whether a list or table holds an element equal to the value.
template <typename Range, typename Value>
bool Contains(const Range& range, const Value& value)
{
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

} // namespace Sorvane
