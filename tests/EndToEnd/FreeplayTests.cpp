/*
 * Checks Freeplay from end to end through the real window and the recorded sink. After Play, the
 * drone alone must sound on the tonic. A pressed circle segment must add its note over the drone
 * for as long as the pointer holds it. After the release the note must fade out while the drone
 * plays on.
 */
#include "EndToEndTest.h"
#include "Music.h"
#include "SignalAnalysis.h"

#include "Controls/CircleOfFifths.h"
#include "Models/Game.h"
#include "Support/Screenshots.h"

namespace Sorvane::Testing {
namespace {

using namespace std::chrono_literals;

class Freeplay : public EndToEndTest
{ };

TEST_F(Freeplay, APressedSegmentSoundsOverTheDroneUntilItIsReleased)
{
    Open();
    ASSERT_TRUE(Ui().ChooseTonic(Key::A));
    const auto started = PlayAndListen();
    ASSERT_TRUE(GameState().IsPlaying());
    Pass(1200ms);

    // The drone alone, on the tonic in octave 4.
    const int droneKey = Music::KeyOf(Key::A, "1", 4);
    // The window begins 500 ms after the press, past the drone's attack, and ends before any
    // segment is touched, so it holds the drone alone; it also gives the baseline level at the
    // pressed note's frequency.
    const auto drone = Sink().Between(started + 500ms, started + 1100ms);
    const auto droneHeard = HeardKey(drone);
    ASSERT_TRUE(droneHeard) << "no drone heard; level " << RmsDb(drone) << " dB";
    EXPECT_NEAR(*droneHeard, droneKey, 0.3);

    // "5" held for 800 ms, then let go.
    const int segment = Music::SegmentOf("5");
    const int key = Music::KeyOf(Key::A, "5", 4);
    const double frequency = KeyFrequency(key);
    const auto down = Clock::now();
    Ui().PressSegment(segment);
    // The press is checked on both sides: the circle marks the segment, and the driver holds the
    // note's key.
    EXPECT_EQ(Ui().Circle().PressedSegment(), segment);
    EXPECT_TRUE(Driver().HeldKeys().contains(key));
    Pass(400ms);
    SaveScreenshot(Ui().Window(), QStringLiteral("e2e-freeplay-wide"));
    Pass(400ms);
    const auto up = Clock::now();
    Ui().ReleaseSegment(segment);
    EXPECT_FALSE(Ui().Circle().PressedSegment());
    EXPECT_TRUE(Driver().HeldKeys().empty());
    Pass(1500ms);

    // The held window begins 150 ms after the press, leaving out the note's attack, and ends at
    // the release.
    const auto held = Sink().Between(down + 150ms, up);
    // The window from 700 to 1300 ms after the release gives the note time to fade away.
    const auto released = Sink().Between(up + 700ms, up + 1300ms);
    const double before = ToneDb(drone, frequency, Listener::kRate);
    const double during = ToneDb(held, frequency, Listener::kRate);
    const double after = ToneDb(released, frequency, Listener::kRate);
    // The margins are 20 dB both ways: the held note must rise that far above the drone-only level
    // at its frequency, and fall that far below it afterwards.
    EXPECT_GT(during, before + 20) << "the pressed note did not sound";
    EXPECT_LT(after, during - 20) << "the note went on after the release";
    // The drone plays on under it all.
    EXPECT_GT(ToneDb(released, KeyFrequency(droneKey), Listener::kRate), -50);
    EXPECT_TRUE(GameState().IsPlaying());

    EXPECT_TRUE(Ui().Stop());
}

} // namespace
} // namespace Sorvane::Testing
