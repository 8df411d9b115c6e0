#pragma once

#include "Sf2Font.h"
#include "Sf2Reader.h"

#include <cstdint>

namespace Sorvane::Tools {

struct ExtractOptions
{
    std::uint16_t Bank = 0;
    std::uint16_t Preset = 0;
    // Bank and preset number the preset gets in the new font.
    std::uint16_t NewBank = 0;
    std::uint16_t NewPreset = 0;
    // Keeps only the left half of every stereo pair, centred, which halves the sample data.
    bool FoldToLeftChannel = false;
};

// A new font holding one preset of the source and only the instruments and samples it uses, each
// sample's points followed by the 46 zero points the format asks for. Throws Sf2Error when the
// preset is absent or its records point outside their lists.
Sf2Font ExtractPreset(const Sf2Reader& source, const ExtractOptions& options);

} // namespace Sorvane::Tools
