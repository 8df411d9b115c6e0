#pragma once

#include <cmath>

namespace Sorvane {

// The equality an observable setter uses to skip a store that changes nothing: plain comparison,
// identity for shared pointers (answers and melody bar states have no value equality), and for
// single-precision numbers not-a-number equal to itself.
template <typename T>
bool SameValue(const T& a, const T& b)
{
    return a == b;
}

inline bool SameValue(float a, float b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace Sorvane
