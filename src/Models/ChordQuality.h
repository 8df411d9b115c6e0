#pragma once

#include "Models/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Sorvane {

// The quality of a chord; its name is also its statistics key.
enum class ChordQuality : std::int32_t
{
    Major = 0,
    Minor = 1,
    Diminished = 2,
    Augmented = 3,
    Dominant7 = 4,
    Major7 = 5,
    Minor7 = 6
};

// Every member, in declaration order.
inline constexpr std::array<ChordQuality, 7> kAllChordQualities{ChordQuality::Major,
    ChordQuality::Minor, ChordQuality::Diminished, ChordQuality::Augmented, ChordQuality::Dominant7,
    ChordQuality::Major7, ChordQuality::Minor7};

inline std::string_view ToString(ChordQuality value)
{
    static constexpr std::array<std::string_view, 7> kNames{
        "Major", "Minor", "Diminished", "Augmented", "Dominant7", "Major7", "Minor7"};
    return Detail::EnumName(value, kNames);
}

} // namespace Sorvane
