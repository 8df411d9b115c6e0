#include "EndToEndTest.h"
#include "Music.h"
#include "Speech.h"

#include "Controls/ChordQualityInput.h"
#include "Controls/MelodyBar.h"
#include "Models/Game.h"
#include "SignalAnalysis.h"
#include "Views/MainContent.h"

#include <QLabel>

#include <algorithm>
#include <functional>

namespace Sorvane::Testing {
namespace {

using namespace std::chrono_literals;

struct StopCase
{
    GameMode mode;
    // Whether the drone sounds under the game (it is kept off where it would cover what is
    // checked after the stop).
    bool drone;
    // How long after the stop the sink may still sound: the release of the last notes and of
    // the drone, and what rings on by design.
    std::chrono::seconds ringOut;
};

void PrintTo(const StopCase& stop, std::ostream* out)
{
    *out << ToString(stop.mode);
}

class StopInEveryMode : public EndToEndTest, public ::testing::WithParamInterface<StopCase>
{
protected:
    // Checks that a new game began as a new game does.
    void ExpectFreshStart(Clock::time_point started)
    {
        EXPECT_EQ(GameState().AnswerState(), AnswerState::Neutral);
        switch (GetParam().mode) {
        case GameMode::Freeplay:
            EXPECT_EQ(Driver().Drone(), Music::KeyOf(Key::C, "1", 4));
            return;
        case GameMode::ChordQuality:
            EXPECT_EQ(Ui().ChordInput().RoundsText()->text(), QStringLiteral("1/20"));
            EXPECT_TRUE(WaitUntil([&] { return !Watch().Chords().empty(); }, 3s));
            return;
        case GameMode::Interactive:
        case GameMode::Diatonics:
            EXPECT_EQ(Ui().Content().RoundsText().text(), QStringLiteral("1/20"));
            break;
        case GameMode::Melody:
            for (const MelodyBarSlot& slot : Ui().Content().MelodyBar().Slots())
                EXPECT_FALSE(slot.label || slot.wrong);
            break;
        default:
            break;
        }
        // The cadence opens the new game again: the tonic is heard afresh.
        EXPECT_TRUE(WaitUntil([&] { return !Watch().ShownSince(started).empty(); }, 2s));
        if (!Watch().ShownSince(started).empty()) {
            EXPECT_EQ(Watch().ShownSince(started).front().index, 0);
        }
    }
};

TEST_P(StopInEveryMode, EverythingTheGameHoldsFallsSilentAndPlayStartsAFreshGame)
{
    const StopCase& stop = GetParam();
    Open();
    // The drone's switch first: it hides in ChordQuality, which has no drone.
    ASSERT_TRUE(Ui().SetSwitch(*Ui().Card().playDrone, stop.drone));
    ASSERT_TRUE(Ui().ChooseMode(stop.mode));
    const auto started = PlayAndListen();
    ReachMidRound(stop.mode, started);
    ASSERT_FALSE(HasFatalFailure());
    const auto before = Sink().Between(Clock::now() - 200ms, Clock::now());
    ASSERT_GT(RmsDb(before), -60.0) << "nothing sounded before the stop";
    const std::size_t namesBefore = Driver().SpokenNames().size();

    ASSERT_TRUE(Ui().Stop());
    EXPECT_FALSE(GameState().IsPlaying());
    // The drone is off and the game holds no note; only a question chord, which the game never
    // releases, may still be held.
    EXPECT_FALSE(Driver().Drone());
    if (stop.mode == GameMode::ChordQuality) {
        const auto& chord = Driver().LastChord();
        EXPECT_TRUE(std::includes(
            chord.begin(), chord.end(), Driver().HeldKeys().begin(), Driver().HeldKeys().end()));
    } else {
        EXPECT_TRUE(Driver().HeldKeys().empty());
    }
    // Then the sink falls silent, once what rings on has died away, and stays so.
    const auto silentAfter = Sink().WaitForSilence(1s, stop.ringOut);
    ASSERT_TRUE(silentAfter) << "the sink still sounded " << stop.ringOut.count()
                             << " s after the stop";
    EXPECT_EQ(Driver().SpokenNames().size(), namesBefore);
    if (stop.mode == GameMode::Pocketmode) {
        // A name already started is spoken to its end.
        const auto& name = Driver().SpokenNames().back();
        const auto spoken = Sink().Between(name.at, name.at + 1900ms);
        EXPECT_GT(OffTheEventLoop(
                      [&] { return SpokenNameLikeness(spoken, name.degree, Listener::kRate); }),
            0.8);
    }

    Watch().Clear();
    const auto restarted = PlayAndListen();
    ExpectFreshStart(restarted);
    EXPECT_TRUE(Ui().Stop());
    EXPECT_TRUE(Sink().WaitForSilence(500ms, stop.ringOut));
}

INSTANTIATE_TEST_SUITE_P(Modes, StopInEveryMode,
    ::testing::Values(StopCase{GameMode::Freeplay, true, 5s},
        StopCase{GameMode::Pocketmode, false, 5s}, StopCase{GameMode::Interactive, true, 5s},
        StopCase{GameMode::Melody, true, 5s}, StopCase{GameMode::Diatonics, true, 5s},
        StopCase{GameMode::ChordQuality, false, 20s}, StopCase{GameMode::Cycle, true, 5s}),
    [](const ::testing::TestParamInfo<StopCase>& info) {
        return std::string(ToString(info.param.mode));
    });

} // namespace
} // namespace Sorvane::Testing
