#pragma once

#include "Models/GameMode.h"

#include <string>

namespace Sorvane {

// The text the mode choices show: member names, except that ChordQuality reads as two words.
class GameModeDisplayConverter
{
public:
    GameModeDisplayConverter() = delete;

    static std::string Convert(GameMode mode);
};

} // namespace Sorvane
