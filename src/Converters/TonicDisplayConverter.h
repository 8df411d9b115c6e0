#pragma once

#include "Models/Key.h"

#include <optional>
#include <string>

namespace Sorvane {

// The text the tonic choices show: "Gflat" reads as "G" followed by the flat sign.
class TonicDisplayConverter
{
public:
    TonicDisplayConverter() = delete;

    // No key gives no text; a value outside the enumeration throws.
    static std::optional<std::string> Convert(std::optional<Key> tonic);
};

} // namespace Sorvane
