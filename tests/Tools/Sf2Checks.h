#pragma once

#include "Sf2Reader.h"

#include <string>
#include <vector>

namespace Sorvane::Testing {

// Everything that makes a parsed font unsound for a synthesiser: terminal records, zone and
// generator indices outside their lists, instrument and sample generators not closing their
// zones, sample points outside "smpl" or without the zero points that must follow them.
// Empty when the font is sound.
std::vector<std::string> Sf2Problems(const Tools::Sf2Reader& font);

} // namespace Sorvane::Testing
