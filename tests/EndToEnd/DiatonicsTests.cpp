/*
 * Plays Diatonics in E in the Aeolian mode with no drone. It checks that the degree boxes enable
 * and tick only the mode's degrees, then plays three rounds through the shared degree checks. The
 * second round is answered wrongly and its reveal saved as a screenshot.
 */
#include "DegreeGameTest.h"
#include "Music.h"

#include "Models/Game.h"

#include <QCheckBox>

#include <algorithm>

namespace Sorvane::Testing {
namespace {

using namespace std::chrono_literals;

class Diatonics : public DegreeGameTest
{
protected:
    Diatonics()
    {
        tonic_ = Key::E;
        // Setting triads_ makes ExpectDegree expect Aeolian triads where the mode has one for a
        // degree.
        triads_ = ScaleMode::Aeolian;
    }
};

TEST_F(Diatonics, AMinorModeAsksItsTriadsAndTheCircleAnswersThem)
{
    Open();
    ASSERT_TRUE(Ui().ChooseMode(GameMode::Diatonics));
    ASSERT_TRUE(Ui().ChooseScaleMode(*triads_));
    ASSERT_TRUE(Ui().SetSwitch(*Ui().Card().playDrone, false));
    ASSERT_TRUE(Ui().ChooseTonic(tonic_));

    // Only the mode's seven degrees can be asked, and only they can be ticked.
    const auto scale = Music::ScaleOf(*triads_);
    std::set<std::string> inMode;
    for (QCheckBox* box : Ui().Card().degreeBoxes) {
        const std::string label = box->text().toStdString();
        // A label whose semitones cannot be read maps to -1, so it counts as outside the mode and
        // its box must be disabled and clear.
        const bool diatonic =
            std::find(scale.begin(), scale.end(), Music::Semitones(label).value_or(-1))
            != scale.end();
        EXPECT_EQ(box->isEnabled(), diatonic) << label;
        EXPECT_EQ(box->isChecked(), diatonic) << label;
        if (diatonic)
            inMode.insert(label);
    }

    const auto started = PlayAndListen();
    ASSERT_TRUE(WaitUntil([&] { return !Watch().Questions().empty(); }, 10s));
    ExpectCadence(started);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Question numbers start at 1, and each is awaited only after the previous round has
        // ended.
        const auto question = ExpectQuestion(static_cast<std::size_t>(round));
        EXPECT_TRUE(inMode.contains(question.degree)) << question.degree << " is not in the mode";
        AnswerQuestion(
            question, round != 2, round == 2 ? QStringLiteral("e2e-diatonics-wide") : QString());
    }
    EXPECT_TRUE(Ui().Stop());
}

} // namespace
} // namespace Sorvane::Testing
