/*
 * Plays pocketmode rounds in A with the drone off and checks the first three against the
 * recording. Each degree is heard 1.5 to 1.0 s before its spoken name, names come 3.5 s apart, and
 * nothing is shown after the cadence. Each recorded name must sound more like its own degree's
 * name than like any other label in kDegreesByFifths.
 */
#include "DegreeGameTest.h"
#include "Listener.h"
#include "Music.h"
#include "Speech.h"

#include "Support/Screenshots.h"

#include <algorithm>

namespace Sorvane::Testing {
namespace {

using namespace std::chrono_literals;

class PocketmodeGame : public DegreeGameTest
{
protected:
    PocketmodeGame() { tonic_ = Key::A; }
};

TEST_F(PocketmodeGame, EachHiddenDegreeIsFollowedByItsSpokenName)
{
    constexpr std::size_t kRounds = 3;
    Open();
    ASSERT_TRUE(Ui().ChooseMode(GameMode::Pocketmode));
    ASSERT_TRUE(Ui().SetSwitch(*Ui().Card().playDrone, false));
    ASSERT_TRUE(Ui().ChooseTonic(tonic_));

    const auto started = PlayAndListen();
    ASSERT_TRUE(WaitUntil([&] { return Driver().SpokenNames().size() >= 1; }, 10s));
    ExpectCadence(started);
    SaveScreenshot(Ui().Window(), QStringLiteral("e2e-pocketmode-wide"));
    // The end of the fourth segment shown, which is the last of the cadence; it falls back to the
    // start of play.
    const auto cadenceEnd = Watch().ShownSegments().at(3).to.value_or(started);
    ASSERT_TRUE(WaitUntil([&] { return Driver().SpokenNames().size() >= kRounds; }, 15s));

    // A round: a second of quiet, the degree for half a second, a second of quiet, its name.
    std::vector<std::vector<float>> heard;
    const auto names = Driver().SpokenNames();
    for (std::size_t round = 0; round < kRounds; ++round) {
        const auto& name = names[round];
        const std::string what = "round " + std::to_string(round + 1) + " (" + name.degree + ")";
        // The half second of the degree, which ends one second before its name.
        ExpectKey(name.at - 1500ms, name.at - 1000ms, Music::KeyOf(tonic_, name.degree, octave_),
            what + ", its degree");
        if (round > 0) {
            const auto apart = std::chrono::duration_cast<std::chrono::milliseconds>(
                name.at - names[round - 1].at);
            // Successive names come 3500 ms apart, give or take 60 ms.
            EXPECT_NEAR(double(apart.count()), 3500.0, 60.0) << what;
        }
        // 1.9 s of recording from the start of each name is kept for the comparison after Stop.
        heard.push_back(Sink().Between(name.at, name.at + 1900ms));
    }
    EXPECT_TRUE(Watch().ShownSince(cadenceEnd).empty()) << "a degree was shown";
    EXPECT_TRUE(Ui().Stop());

    // Each name heard is the name of the degree just played, and of no other degree.
    for (std::size_t round = 0; round < kRounds; ++round) {
        const std::string& degree = names[round].degree;
        const double likeness = OffTheEventLoop(
            [&] { return SpokenNameLikeness(heard[round], degree, Listener::kRate); });
        // Likeness above 0.8 to the degree's own name.
        EXPECT_GT(likeness, 0.8) << "round " << round + 1 << ": the name of " << degree;
        for (const auto other : Music::kDegreesByFifths) {
            if (other == degree)
                continue;
            const double otherLikeness = OffTheEventLoop(
                [&] { return SpokenNameLikeness(heard[round], other, Listener::kRate); });
            // Every other label must score strictly below the right one, which catches a name that
            // merely resembles several.
            EXPECT_LT(otherLikeness, likeness)
                << "round " << round + 1 << " sounded more like " << other << " than " << degree;
        }
    }
}

} // namespace
} // namespace Sorvane::Testing
