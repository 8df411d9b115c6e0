/*
 * Gives the settings record its constructor, a one-line diagnostic text and a hash that agrees
 * with the defaulted equality. ToString prints booleans as True or False and the mode by name
 * through the two local helpers. The hash folds in every member in member order.
 */
#include "Models/GameSettings.h"

#include "Platform/Contains.h"

#include <sstream>

namespace Sorvane {

namespace {

const char* BoolText(bool value)
{
    return value ? "True" : "False";
}

// A mode outside the enumeration is printed as its number rather than failing a diagnostic.
std::string ModeText(GameMode mode)
{
    // The membership check keeps the name lookup to declared members, so a mode cast from 9 prints
    // "9".
    if (Contains(kAllGameModes, mode))
        return std::string(Sorvane::ToString(mode));
    return std::to_string(static_cast<std::int32_t>(mode));
}

} // namespace

GameSettings::GameSettings(GameMode mode, bool randomTonic, bool randomOctave,
    std::int32_t melodyNoteCount, bool playCadenceOnKeyChange, bool playDrone,
    std::int32_t melodyNoteGap, bool resolveAfterRound)
    : Mode(mode)
    , RandomTonic(randomTonic)
    , RandomOctave(randomOctave)
    , MelodyNoteCount(melodyNoteCount)
    , PlayCadenceOnKeyChange(playCadenceOnKeyChange)
    , PlayDrone(playDrone)
    , MelodyNoteGap(melodyNoteGap)
    , ResolveAfterRound(resolveAfterRound)
{ }

std::string GameSettings::ToString() const
{
    std::ostringstream text;
    text << "GameSettings { Mode = " << ModeText(Mode)
         << ", RandomTonic = " << BoolText(RandomTonic)
         << ", RandomOctave = " << BoolText(RandomOctave)
         << ", MelodyNoteCount = " << MelodyNoteCount
         << ", PlayCadenceOnKeyChange = " << BoolText(PlayCadenceOnKeyChange)
         << ", PlayDrone = " << BoolText(PlayDrone) << ", MelodyNoteGap = " << MelodyNoteGap
         << ", ResolveAfterRound = " << BoolText(ResolveAfterRound) << " }";
    return text.str();
}

} // namespace Sorvane

std::size_t std::hash<Sorvane::GameSettings>::operator()(
    const Sorvane::GameSettings& settings) const noexcept
{
    // Every member, in member order, so that equal records hash alike.
    std::size_t hash = 17;
    // Each step multiplies by 31 and adds, wrapping in std::size_t. Order matters: with
    // RandomTonic true and RandomOctave false, the hash differs from the swapped case (528 * 31 +
    // 0 against 527 * 31 + 1 after the first step).
    const auto combine = [&hash](std::size_t value) { hash = hash * 31 + value; };
    combine(static_cast<std::size_t>(settings.Mode));
    combine(settings.RandomTonic);
    combine(settings.RandomOctave);
    // A negative count or gap converts to a large but well-defined value, so equal records still
    // hash alike.
    combine(static_cast<std::size_t>(settings.MelodyNoteCount));
    combine(settings.PlayCadenceOnKeyChange);
    combine(settings.PlayDrone);
    combine(static_cast<std::size_t>(settings.MelodyNoteGap));
    combine(settings.ResolveAfterRound);
    return hash;
}
