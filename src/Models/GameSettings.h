#pragma once

#include "Models/GameMode.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Sorvane {

// The user's choices as the game sees them. The view model builds a new record for every change
// and hands it to the game, which keeps its own copy and reads the members afresh wherever a
// round needs them. Nothing checks the values: the controls that set them keep them in range.
struct GameSettings
{
    // All eight values are required, in member order.
    GameSettings(GameMode mode, bool randomTonic, bool randomOctave, std::int32_t melodyNoteCount,
        bool playCadenceOnKeyChange, bool playDrone, std::int32_t melodyNoteGap,
        bool resolveAfterRound);

    GameMode Mode;
    bool RandomTonic;
    bool RandomOctave;
    std::int32_t MelodyNoteCount;
    bool PlayCadenceOnKeyChange;
    bool PlayDrone;
    // Whole seconds.
    std::int32_t MelodyNoteGap;
    bool ResolveAfterRound;

    // One line for diagnostics: "GameSettings { Mode = Freeplay, RandomTonic = False, ... }".
    std::string ToString() const;

    friend bool operator==(const GameSettings&, const GameSettings&) = default;
};

} // namespace Sorvane

template <>
struct std::hash<Sorvane::GameSettings>
{
    std::size_t operator()(const Sorvane::GameSettings& settings) const noexcept;
};
