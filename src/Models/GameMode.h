#pragma once

#include "Models/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Sorvane {

// The game mode: which loop runs and which answer controls show.
enum class GameMode : std::int32_t
{
    Freeplay = 0,
    Pocketmode = 1,
    Interactive = 2,
    Melody = 3,
    Diatonics = 4,
    ChordQuality = 5,
    Cycle = 6
};

// Every member, in declaration order.
inline constexpr std::array<GameMode, 7> kAllGameModes{GameMode::Freeplay, GameMode::Pocketmode,
    GameMode::Interactive, GameMode::Melody, GameMode::Diatonics, GameMode::ChordQuality,
    GameMode::Cycle};

inline std::string_view ToString(GameMode value)
{
    static constexpr std::array<std::string_view, 7> kNames{
        "Freeplay", "Pocketmode", "Interactive", "Melody", "Diatonics", "ChordQuality", "Cycle"};
    return Detail::EnumName(value, kNames);
}

} // namespace Sorvane
