/*
 * Plays Cycle mode in E flat with no drone and degrees 1, 3 and 5 selected. It checks, from what
 * the circle shows and what the sink hears, that the cadence is followed without a pause by the
 * degrees in order. Each degree must sound for two seconds at its pitch, with 200 ms between
 * degrees.
 */
#include "DegreeGameTest.h"
#include "Music.h"

#include "Support/Screenshots.h"

namespace Sorvane::Testing {
namespace {

using namespace std::chrono_literals;

class CycleGame : public DegreeGameTest
{
protected:
    // Set here so every step of the test, from choosing the tonic to computing keys, uses the same
    // key.
    CycleGame() { tonic_ = Key::Eflat; }
};

TEST_F(CycleGame, TheChosenDegreesGoRoundInOrderEachShownWhileItSounds)
{
    Open();
    ASSERT_TRUE(Ui().ChooseMode(GameMode::Cycle));
    // The drone is switched off so it does not sound under the notes whose pitch is measured.
    ASSERT_TRUE(Ui().SetSwitch(*Ui().Card().playDrone, false));
    ASSERT_TRUE(Ui().ChooseTonic(tonic_));
    ASSERT_TRUE(Ui().SelectDegrees({"1", "3", "5"}));
    EXPECT_EQ(SelectedDegrees(), (std::set<std::string>{"1", "3", "5"}));

    // The cadence starts the pass; then "1", "3", "5" for two seconds each, 200 ms apart, and
    // "1" again without a cadence, the tonic being the same.
    const auto started = PlayAndListen();
    // The four cadence notes plus the first degree make five shown entries; eight cover the
    // cadence and one whole pass of four.
    ASSERT_TRUE(WaitUntil([&] { return Watch().ShownSince(started).size() >= 5; }, 5s));
    SaveScreenshot(Ui().Window(), QStringLiteral("e2e-cycle-wide"));
    ASSERT_TRUE(WaitUntil([&] { return Watch().ShownSince(started).size() >= 8; }, 12s));
    ExpectCadence(started);
    const auto shown = Watch().ShownSince(started);
    const std::array<std::string, 4> pass{"1", "3", "5", "1"};
    for (std::size_t note = 0; note < pass.size(); ++note) {
        // Index 4 skips the four cadence notes.
        const auto& current = shown[4 + note];
        const std::string what = "cycle note " + std::to_string(note + 1) + " (" + pass[note] + ")";
        EXPECT_EQ(current.index, Music::SegmentOf(pass[note])) << what;
        if (note == 0) {
            const auto pause =
                std::chrono::duration_cast<std::chrono::milliseconds>(current.from - *shown[3].to);
            EXPECT_LT(pause.count(), 60) << "the cadence and the pass are apart";
        } else {
            const auto pause = std::chrono::duration_cast<std::chrono::milliseconds>(
                current.from - *shown[3 + note].to);
            EXPECT_NEAR(double(pause.count()), 200.0, 60.0) << "before " << what;
        }
        // The closing 1 may still be shown when the wait ends, so its length and pitch are not
        // checked.
        if (note + 1 == pass.size())
            break;
        ExpectLength(current, 2000ms, what);
        ExpectKey(current.from, *current.to, Music::KeyOf(tonic_, pass[note], octave_), what);
    }
    EXPECT_TRUE(Ui().Stop());
}

} // namespace
} // namespace Sorvane::Testing
