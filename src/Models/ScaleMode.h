#pragma once

#include "Models/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Sorvane {

// The mode of the scale: which seven degrees are diatonic and which triad each carries.
enum class ScaleMode : std::int32_t
{
    Ionian = 0,
    Dorian = 1,
    Phrygian = 2,
    Lydian = 3,
    Mixolydian = 4,
    Aeolian = 5,
    Locrian = 6
};

// Every member, in declaration order.
inline constexpr std::array<ScaleMode, 7> kAllScaleModes{ScaleMode::Ionian, ScaleMode::Dorian,
    ScaleMode::Phrygian, ScaleMode::Lydian, ScaleMode::Mixolydian, ScaleMode::Aeolian,
    ScaleMode::Locrian};

inline std::string_view ToString(ScaleMode value)
{
    static constexpr std::array<std::string_view, 7> kNames{
        "Ionian", "Dorian", "Phrygian", "Lydian", "Mixolydian", "Aeolian", "Locrian"};
    return Detail::EnumName(value, kNames);
}

} // namespace Sorvane
