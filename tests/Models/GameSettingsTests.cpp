/*
 * Checks the text form, equality and hashing of GameSettings, which bundles a game mode with seven
 * options. GameDefault builds the settings that a new Game starts with, and the other tests
 * compare against it. The tests also require that changing any single member changes both equality
 * and the hash.
 */
#include "Models/GameSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Sorvane {
namespace {

GameSettings GameDefault()
{
    // Arguments in order: Mode, RandomTonic, RandomOctave, MelodyNoteCount,
    // PlayCadenceOnKeyChange, PlayDrone, MelodyNoteGap, ResolveAfterRound. This is the same order
    // ToString prints them in.
    return GameSettings(GameMode::Freeplay, false, false, 2, true, true, 1, true);
}

TEST(GameSettingsTest, TextFormOfTheGameDefaultIsExact)
{
    EXPECT_EQ(GameDefault().ToString(),
        "GameSettings { Mode = Freeplay, RandomTonic = False, RandomOctave = False, "
        "MelodyNoteCount = 2, PlayCadenceOnKeyChange = True, PlayDrone = True, "
        "MelodyNoteGap = 1, ResolveAfterRound = True }");
}

TEST(GameSettingsTest, TextFormUsesMemberNamesAndPlainDecimals)
{
    const GameSettings settings(GameMode::ChordQuality, true, true, 5, true, true, 3, true);
    EXPECT_EQ(settings.ToString(),
        "GameSettings { Mode = ChordQuality, RandomTonic = True, RandomOctave = True, "
        "MelodyNoteCount = 5, PlayCadenceOnKeyChange = True, PlayDrone = True, "
        "MelodyNoteGap = 3, ResolveAfterRound = True }");

    // A mode cast from 9 prints as the bare number. The counts -1 and 12000 print unchanged, so
    // ToString neither clamps nor checks its values.
    const GameSettings odd(static_cast<GameMode>(9), false, false, -1, false, false, 12000, false);
    EXPECT_EQ(odd.ToString(),
        "GameSettings { Mode = 9, RandomTonic = False, RandomOctave = False, "
        "MelodyNoteCount = -1, PlayCadenceOnKeyChange = False, PlayDrone = False, "
        "MelodyNoteGap = 12000, ResolveAfterRound = False }")
        << "a diagnostic must not fail on a value outside the enumeration";
}

TEST(GameSettingsTest, EqualValuesAreEqualAndHashAlike)
{
    const auto a = GameDefault();
    const auto b = GameDefault();
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<GameSettings>{}(a), std::hash<GameSettings>{}(b));
}

TEST(GameSettingsTest, EveryMemberTakesPartInEquality)
{
    // Each lambda moves exactly one member away from its GameDefault value, listed in constructor
    // order. So "member 1" in a failure message means Mode and "member 8" means ResolveAfterRound.
    const std::function<void(GameSettings&)> changes[] = {
        [](GameSettings& s) { s.Mode = GameMode::Melody; },
        [](GameSettings& s) { s.RandomTonic = true; },
        [](GameSettings& s) { s.RandomOctave = true; },
        [](GameSettings& s) { s.MelodyNoteCount = 3; },
        [](GameSettings& s) { s.PlayCadenceOnKeyChange = false; },
        [](GameSettings& s) { s.PlayDrone = false; },
        [](GameSettings& s) { s.MelodyNoteGap = 2; },
        [](GameSettings& s) { s.ResolveAfterRound = false; },
    };
    const auto original = GameDefault();
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        auto changed = GameDefault();
        changes[i](changed);
        EXPECT_NE(changed, original) << "member " << i + 1;
        // This asks for more than std::hash promises: each of these eight single changes must also
        // alter the hash, so no member may be left out of it.
        EXPECT_NE(std::hash<GameSettings>{}(changed), std::hash<GameSettings>{}(original))
            << "member " << i + 1;
    }
}

} // namespace
} // namespace Sorvane
