#pragma once

#include <string_view>

namespace Sorvane {

// Where a degree resolves: the target degree, in the game's octave or the one above.
struct ResolutionData
{
    std::string_view Target;
    bool OctaveUp = false;
};

} // namespace Sorvane
