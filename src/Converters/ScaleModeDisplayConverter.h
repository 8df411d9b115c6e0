#pragma once

#include "Models/ScaleMode.h"

#include <optional>
#include <string>

namespace Sorvane {

// The text the scale-mode choices show: the two modes most people know by another name say so.
class ScaleModeDisplayConverter
{
public:
    ScaleModeDisplayConverter() = delete;

    // No scale mode reads as the empty text; a value outside the enumeration throws.
    static std::string Convert(std::optional<ScaleMode> mode);
};

} // namespace Sorvane
