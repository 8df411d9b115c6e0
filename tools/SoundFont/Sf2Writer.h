#pragma once

#include "Sf2Font.h"

#include <ostream>

namespace Sorvane::Tools {

// Writes a complete SoundFont 2 file: the INFO items as given, "smpl" (and "sm24" when there are
// 24-bit bytes), and the nine record lists, each with the terminal record the font already holds.
void WriteSoundFont(std::ostream& out, const Sf2Font& font);

} // namespace Sorvane::Tools
