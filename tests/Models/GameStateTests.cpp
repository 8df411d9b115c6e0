/*
 * Tests the stored state of Game on the shared fixture. The checks cover the defaults of a new
 * Game, the changing/changed notifications that PropertyLog records per property, and identity
 * comparison for shared objects with NaN-tolerant equality for the speed. They also cover how the
 * degree list is shared with the view model, and a settings change arriving while a game runs.
 */
#include "Support/GameFixture.h"
#include "Support/PropertyLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace Sorvane::Testing {
namespace {

using namespace std::chrono_literals;

class GameStateTest : public GameFixture
{
protected:
    // Subscribed to the fixture's game, so every property change in a test appears as a "changing"
    // entry followed by a "changed" entry.
    PropertyLog log{game};
};

TEST_F(GameStateTest, NewGameHasItsDefaults)
{
    // A separate Game rather than the fixture's game, because the fixture gives its game item
    // lists. This is why Degrees and ChordQualities are empty here but hold items later.
    const Game fresh;
    EXPECT_FALSE(fresh.IsPlaying());
    EXPECT_EQ(fresh.AnswerState(), AnswerState::Correct);
    EXPECT_EQ(fresh.Tonic(), Key::C);
    EXPECT_EQ(fresh.ScaleMode(), ScaleMode::Ionian);
    EXPECT_EQ(fresh.Octave(), 4);
    EXPECT_EQ(fresh.DroneVolume(), 100);
    EXPECT_EQ(fresh.InteractiveModeRounds(), 1);
    EXPECT_EQ(fresh.ChordQualityModeRounds(), 1);
    EXPECT_EQ(fresh.FolkMediaDuration(), Duration::zero());
    EXPECT_EQ(fresh.FolkMediaProgress(), Duration::zero());
    EXPECT_EQ(fresh.PlaybackSpeed(), 1.0f);
    ASSERT_NE(fresh.MelodyBarState(), nullptr);
    EXPECT_TRUE(fresh.MelodyBarState()->Entries()->empty());
    EXPECT_TRUE(fresh.MelodyBarState()->WrongIndices()->empty());
    EXPECT_EQ(fresh.GameResponse(), nullptr);

    EXPECT_EQ(fresh.UserResponse(), nullptr);
    EXPECT_EQ(fresh.Settings().ToString(),
        "GameSettings { Mode = Freeplay, RandomTonic = False, RandomOctave = False, "
        "MelodyNoteCount = 2, PlayCadenceOnKeyChange = True, PlayDrone = True, "
        "MelodyNoteGap = 1, ResolveAfterRound = True }");
    EXPECT_FALSE(fresh.ActiveGameMode());
    EXPECT_FALSE(fresh.ExpectedResponseType());
    EXPECT_TRUE(fresh.Degrees()->empty());
    EXPECT_TRUE(fresh.ChordQualities()->empty());
    EXPECT_TRUE(fresh.AllowedDegreeStrings().empty());
    EXPECT_EQ(fresh.PendingAnswer(), nullptr);
    EXPECT_FALSE(fresh.PendingQuizDegree());
    EXPECT_FALSE(fresh.CurrentMelody());
    EXPECT_FALSE(fresh.LastChordQuality());
    ASSERT_NE(fresh.GameCancellation(), nullptr);
    EXPECT_FALSE(fresh.GameCancellation()->IsCancellationRequested());
    ASSERT_NE(fresh.RepeatCancellation(), nullptr);
    EXPECT_FALSE(fresh.RepeatCancellation()->IsCancellationRequested());
    EXPECT_EQ(fresh.LastTonic(), Key::C);
    EXPECT_FALSE(fresh.CadencePlayed());
    EXPECT_FALSE(fresh.DroneSounding());
    EXPECT_TRUE(fresh.GameModeNeedsDrone());
}

// Each stored property notifies under its own name, once per real change, and not at all for a
// value equal to the one it holds.
TEST_F(GameStateTest, EveryPropertyNotifiesByNameOnlyWhenItChanges)
{
    struct Row
    {
        std::string name;
        std::function<void()> setSame;
        std::function<void()> setOther;
    };
    // setSame assigns the value the fixture's game holds at the start, and setOther assigns a
    // different one. Each row touches a different property, so a row's setOther does not disturb
    // the next row's starting value.
    const Row rows[] = {
        {"IsPlaying", [&] { game.SetIsPlaying(false); }, [&] { game.SetIsPlaying(true); }},
        {"AnswerState", [&] { game.SetAnswerState(AnswerState::Correct); },
            [&] { game.SetAnswerState(AnswerState::Incorrect); }},
        {"Tonic", [&] { game.SetTonic(Key::C); }, [&] { game.SetTonic(Key::Gflat); }},
        {"ScaleMode", [&] { game.SetScaleMode(ScaleMode::Ionian); },
            [&] { game.SetScaleMode(ScaleMode::Locrian); }},
        {"Octave", [&] { game.SetOctave(4); }, [&] { game.SetOctave(5); }},
        {"DroneVolume", [&] { game.SetDroneVolume(100); }, [&] { game.SetDroneVolume(0); }},
        {"InteractiveModeRounds", [&] { game.SetInteractiveModeRounds(1); },
            [&] { game.SetInteractiveModeRounds(2); }},
        {"ChordQualityModeRounds", [&] { game.SetChordQualityModeRounds(1); },
            [&] { game.SetChordQualityModeRounds(20); }},
        {"FolkMediaDuration", [&] { game.SetFolkMediaDuration(Duration::zero()); },
            [&] { game.SetFolkMediaDuration(Duration{1}); }},
        {"FolkMediaProgress", [&] { game.SetFolkMediaProgress(Duration::zero()); },
            [&] { game.SetFolkMediaProgress(Duration{-1}); }},
        {"PlaybackSpeed", [&] { game.SetPlaybackSpeed(1.0f); },
            [&] { game.SetPlaybackSpeed(0.5f); }},
        {"MelodyBarState", [&] { game.SetMelodyBarState(game.MelodyBarState()); },
            [&] { game.SetMelodyBarState(std::make_shared<MelodyBarState>()); }},
        {"GameResponse", [&] { game.SetGameResponse(nullptr); },
            [&] { game.SetGameResponse(CircleIndexResponse::Create(0)); }},
    };
    for (const auto& row : rows) {
        log.Clear();
        row.setSame();
        EXPECT_TRUE(log.Empty()) << row.name;
        row.setOther();
        EXPECT_EQ(log.Entries(),
            (std::vector<std::string>{"changing " + row.name, "changed " + row.name}))
            << row.name;
        log.Clear();
        row.setOther();
        // The value properties stay silent when set to the value they already hold. MelodyBarState
        // and GameResponse receive a newly made object on every setOther call, so they notify
        // again.
        if (row.name == "MelodyBarState" || row.name == "GameResponse")
            EXPECT_EQ(log.Entries().size(), 2u) << row.name << ": a new object is a change";
        else
            EXPECT_TRUE(log.Empty()) << row.name;
    }
}

TEST_F(GameStateTest, AnswersAndBarStatesCompareByIdentityAndSpeedsTreatNaNAsEqual)
{
    const auto shown = CircleIndexResponse::Create(3);
    game.SetGameResponse(shown);
    log.Clear();
    game.SetGameResponse(shown);
    EXPECT_TRUE(log.Empty());
    game.SetGameResponse(CircleIndexResponse::Create(3));
    EXPECT_EQ(log.Entries().size(), 2u) << "the same index in a new object is a new answer";

    // Going from 1.0 to NaN notifies once, with two entries. Setting NaN again adds nothing, so
    // the speed comparison treats NaN as equal to NaN, unlike plain float ==.
    const auto nan = std::numeric_limits<float>::quiet_NaN();
    log.Clear();
    game.SetPlaybackSpeed(nan);
    EXPECT_EQ(log.Entries().size(), 2u);
    game.SetPlaybackSpeed(nan);
    EXPECT_EQ(log.Entries().size(), 2u);
    EXPECT_TRUE(std::isnan(game.PlaybackSpeed()));
}

TEST_F(GameStateTest, AllowedDegreesFollowTheSharedItemsInTheirOrder)
{
    EXPECT_EQ(game.Degrees(), degrees) << "the very list, not a copy";
    EXPECT_EQ(game.AllowedDegreeStrings().size(), 12u);

    // The degrees are passed in one order but returned in the order of the shared items.
    // AllowedDegreeStrings reads the current selection each time it is called.
    SelectDegrees({"\u266D7", "1", "5"});
    EXPECT_EQ(game.AllowedDegreeStrings(), (std::vector<std::string>{"1", "5", "\u266D7"}))
        << "a change of the view model's items is seen at the next read";

    SelectDegrees({});
    EXPECT_TRUE(game.AllowedDegreeStrings().empty());

    // A null list is rejected with std::invalid_argument, and the list set before stays in place,
    // as the next check shows.
    EXPECT_THROW(game.SetDegrees(nullptr), std::invalid_argument);
    EXPECT_THROW(game.SetChordQualities(nullptr), std::invalid_argument);
    EXPECT_EQ(game.Degrees(), degrees);
}

TEST_F(GameStateTest, SettingsChangeDuringAGameLeavesTheRunningModeAlone)
{
    UseWaitingLoop();
    Play(GameMode::Interactive);
    ASSERT_EQ(game.ActiveGameMode(), GameMode::Interactive);
    EXPECT_TRUE(game.GameModeNeedsDrone());
    // The trace is cleared here so that the empty trace checked below covers only the effect of
    // ApplySettings.
    driver.Clear();

    // The new settings are stored at once. The running game keeps its mode, its expected answer
    // type and its drone until it ends.
    game.ApplySettings(Settings(GameMode::ChordQuality));

    EXPECT_EQ(game.Settings(), Settings(GameMode::ChordQuality));
    EXPECT_EQ(game.ActiveGameMode(), GameMode::Interactive);
    EXPECT_EQ(game.ExpectedResponseType(), typeid(CircleIndexResponse));
    EXPECT_TRUE(game.GameModeNeedsDrone());
    EXPECT_EQ(driver.Trace(), "") << "the drone goes on";
    EXPECT_TRUE(game.IsPlaying());
}

} // namespace
} // namespace Sorvane::Testing
