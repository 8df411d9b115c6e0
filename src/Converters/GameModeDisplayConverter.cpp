/*
 * Gives the text shown for a game mode, splitting ChordQuality into two words.
 */
#include "Converters/GameModeDisplayConverter.h"

namespace Sorvane {

std::string GameModeDisplayConverter::Convert(GameMode mode)
{
    if (mode == GameMode::ChordQuality)
        return "Chord Quality";
    return std::string(ToString(mode));
}

} // namespace Sorvane
