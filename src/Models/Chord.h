#pragma once

#include <cstdint>
#include <vector>

namespace Sorvane {

// The MIDI keys of a chord, in the order they are sounded.
using Chord = std::vector<std::int32_t>;

} // namespace Sorvane
