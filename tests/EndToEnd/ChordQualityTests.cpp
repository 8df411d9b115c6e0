#include "EndToEndTest.h"
#include "Music.h"

#include "Controls/ChordQualityInput.h"
#include "Controls/CircleOfFifths.h"
#include "Controls/PressableBorder.h"
#include "Kit/StyleClass.h"
#include "Models/Game.h"
#include "Support/Screenshots.h"

#include <QLabel>

namespace Sorvane::Testing {
namespace {

using namespace std::chrono_literals;

constexpr Key kTonic = Key::G;
const int kTonicKey = Music::KeyOf(kTonic, "1", 4);

class ChordQualityGame : public EndToEndTest
{ };

// How many times the answer state turned to each value since a moment.
std::pair<int, int> Flashes(const GameWatch& watch, std::chrono::steady_clock::time_point since)
{
    int incorrect = 0;
    int neutral = 0;
    for (const auto& state : watch.AnswerStates()) {
        if (state.at < since)
            continue;
        incorrect += state.state == AnswerState::Incorrect ? 1 : 0;
        neutral += state.state == AnswerState::Neutral ? 1 : 0;
    }
    return {incorrect, neutral};
}

TEST_F(ChordQualityGame, ChordsOnTheTonicAreAnsweredOnTheirButtons)
{
    Open();
    ASSERT_TRUE(Ui().ChooseMode(GameMode::ChordQuality));
    ASSERT_TRUE(Ui().ChooseTonic(kTonic));
    // The chord-quality input stands in for the circle, with the two qualities chosen at start.
    EXPECT_TRUE(WaitUntil([&] { return !Ui().Circle().isVisible(); }, 2s));
    EXPECT_TRUE(Ui().ChordInput().isVisible());
    ASSERT_NE(Ui().QualityButton(ChordQuality::Major), nullptr);
    ASSERT_NE(Ui().QualityButton(ChordQuality::Minor), nullptr);

    // No drone in this mode: the first sound is the first chord, a second after Play.
    PlayAndListen();
    ASSERT_TRUE(WaitUntil([&] { return !Watch().Chords().empty(); }, 3s));
    EXPECT_FALSE(Driver().Drone());

    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(WaitUntil([&] { return Watch().Chords().size() >= std::size_t(round); }, 5s));
        const auto chord = Watch().Chords()[std::size_t(round) - 1];
        ASSERT_TRUE(chord.quality);
        const ChordQuality asked = *chord.quality;
        EXPECT_EQ(Ui().ChordInput().RoundsText()->text(), QStringLiteral("%1/20").arg(round));
        ExpectKeys(chord.at, chord.at + 700ms, Music::ChordOnTonic(kTonic, asked), kTonicKey,
            "the question chord");

        const bool right = round != 2;
        const ChordQuality given = right
            ? asked
            : (asked == ChordQuality::Major ? ChordQuality::Minor : ChordQuality::Major);
        Pass(800ms);
        const auto pressed = Clock::now();
        ASSERT_TRUE(Ui().ClickQuality(given));
        EXPECT_TRUE(
            WaitUntil([&] { return GameState().AnswerState() != AnswerState::Neutral; }, 2s));
        // The button of the asked quality shows whether the answer was right.
        PressableBorder* revealed = Ui().QualityButton(asked);
        ASSERT_NE(revealed, nullptr);
        EXPECT_TRUE(StyleClass::Has(
            *revealed, right ? QStringLiteral("game-correct") : QStringLiteral("game-incorrect")));
        if (round == 2)
            SaveScreenshot(Ui().Window(), QStringLiteral("e2e-chordquality-wide"));
        // The press itself plays its quality's chord in place of the question's.
        ExpectKeys(pressed, pressed + 600ms, Music::ChordOnTonic(kTonic, given), kTonicKey,
            "the pressed button's chord");
        if (!right) {
            // The asked quality flashes five times before the next round.
            ASSERT_TRUE(
                WaitUntil([&] { return Watch().Chords().size() > std::size_t(round); }, 5s));
            EXPECT_EQ(Flashes(Watch(), pressed), std::make_pair(5, 5));
        }
    }
    EXPECT_TRUE(Ui().Stop());
}

} // namespace
} // namespace Sorvane::Testing
