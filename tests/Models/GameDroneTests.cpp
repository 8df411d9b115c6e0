/*
 * Checks when the game starts, stops and restarts the drone, through the calls it makes on the
 * fake sound driver. The fixture switches to the waiting loop in its constructor; Prepare sets the
 * drone setting and the running mode, then clears the driver so that each row's trace holds only
 * what its trigger caused. A second test places the restart between the changing and changed
 * notifications of the property that caused it.
 */
#include "Support/GameFixture.h"
#include "Support/PropertyLog.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Sorvane::Testing {
namespace {

class GameDroneTest : public GameFixture
{
protected:
    GameDroneTest() { UseWaitingLoop(); }

    // The drone setting as given and, when a mode is given, a game of that mode running.
    void Prepare(bool droneSetting, std::optional<GameMode> playing)
    {
        // When idle the settings of Interactive are used, so idle rows differ only in PlayDrone.
        auto settings = Settings(playing.value_or(GameMode::Interactive));
        settings.PlayDrone = droneSetting;
        game.ApplySettings(settings);
        if (playing)
            Play(*playing);
        // Cleared after Play, so a drone started by Play itself is not part of the row's trace.
        driver.Clear();
    }

    // Starts from the game's current settings, so that PlayDrone is the only thing a trigger row
    // changes.
    void SetDroneSetting(bool on)
    {
        auto settings = game.Settings();
        settings.PlayDrone = on;
        game.ApplySettings(settings);
    }
};

// The drone sounds the tonic of octave 4 (60 + its semitones above C) at the drone volume,
// never in a ChordQuality game, and restarts when the tonic or the volume changes.
TEST_F(GameDroneTest, DriverCallsOfEveryTrigger)
{
    using Mode = GameMode;
    struct Row
    {
        std::string name;
        bool droneSetting;
        std::optional<GameMode> playing;
        std::function<void()> trigger;
        std::string trace;
        bool soundingAfter;
    };
    // Example from the start row: B is 11 semitones above C, so the drone is 71 at v70 even though
    // the game octave was set to 2, because the drone stays in octave 4. Turning the setting off
    // sends StopDrone even while idle, while a volume change restarts only a drone that is
    // sounding, volume 0 included.
    const Row rows[] = {
        {"setting on while idle", false, std::nullopt, [&] { SetDroneSetting(true); }, "", false},
        {"setting on while playing", false, Mode::Interactive, [&] { SetDroneSetting(true); },
            "0 StartDrone 60 v100", true},
        {"setting on again while it sounds", true, Mode::Cycle, [&] { SetDroneSetting(true); }, "",
            true},
        {"setting on in a ChordQuality game", false, Mode::ChordQuality,
            [&] { SetDroneSetting(true); }, "", false},
        {"setting off while idle", true, std::nullopt, [&] { SetDroneSetting(false); },
            "0 StopDrone", false},
        {"setting off while playing", true, Mode::Melody, [&] { SetDroneSetting(false); },
            "0 StopDrone", false},
        {"new tonic while playing", true, Mode::Freeplay, [&] { game.SetTonic(Key::D); },
            "0 StopDrone | 0 StartDrone 62 v100", true},
        {"new tonic in a ChordQuality game", true, Mode::ChordQuality,
            [&] { game.SetTonic(Key::D); }, "0 StopDrone", false},
        {"new tonic while idle", true, std::nullopt, [&] { game.SetTonic(Key::D); }, "", false},
        {"new tonic with the setting off", false, Mode::Pocketmode, [&] { game.SetTonic(Key::D); },
            "", false},
        {"same tonic while playing", true, Mode::Interactive, [&] { game.SetTonic(Key::C); }, "",
            true},
        {"new volume while it sounds", true, Mode::Diatonics, [&] { game.SetDroneVolume(40); },
            "0 StopDrone | 0 StartDrone 60 v40", true},
        {"volume 0 while it sounds", true, Mode::Interactive, [&] { game.SetDroneVolume(0); },
            "0 StopDrone | 0 StartDrone 60 v0", true},
        {"new volume while silent", false, Mode::Interactive, [&] { game.SetDroneVolume(40); }, "",
            false},
        {"start with the setting on", true, std::nullopt,
            [&] {
                game.SetTonic(Key::B);
                game.SetOctave(2);
                game.SetDroneVolume(70);
                Play(Mode::Interactive);
            },
            "0 StartDrone 71 v70", true},
        {"start a ChordQuality game", true, std::nullopt, [&] { Play(Mode::ChordQuality); }, "",
            false},
        {"start with the setting off", false, std::nullopt, [&] { Play(Mode::Interactive); }, "",
            false},
    };
    for (const auto& row : rows) {
        Prepare(row.droneSetting, row.playing);

        row.trigger();

        EXPECT_EQ(driver.Trace(), row.trace) << row.name;
        EXPECT_EQ(game.DroneSounding(), row.soundingAfter) << row.name;
        EXPECT_EQ(driver.Drone().has_value(), row.soundingAfter) << row.name;

        // Undoes the row's changes so that the next Prepare starts from C, octave 4 and volume
        // 100; the octave matters because the start row sets it to 2.
        if (game.IsPlaying())
            game.Stop();
        game.SetTonic(Key::C);
        game.SetOctave(4);
        game.SetDroneVolume(100);
    }
}

TEST_F(GameDroneTest, RestartFallsBetweenTheChangingAndChangedNotifications)
{
    Prepare(true, GameMode::Interactive);
    // Each log entry is suffixed with the number of driver calls made so far, which shows where
    // the stop and the start fall relative to the notifications.
    PropertyLog log(game, [this](std::string_view) {
        return " after " + std::to_string(driver.Calls().size()) + " calls";
    });

    game.SetTonic(Key::Gflat);
    game.SetDroneVolume(55);

    // Each change costs two calls, a stop and a start, all made between changing and changed;
    // Gflat is 6 semitones above C, hence 66.
    EXPECT_EQ(log.Entries(),
        (std::vector<std::string>{"changing Tonic after 0 calls", "changed Tonic after 2 calls",
            "changing DroneVolume after 2 calls", "changed DroneVolume after 4 calls"}));
    EXPECT_EQ(
        driver.Trace(), "0 StopDrone | 0 StartDrone 66 v100 | 0 StopDrone | 0 StartDrone 66 v55");
}

} // namespace
} // namespace Sorvane::Testing
