/*
 * Drives the main content in a shown window to check its layouts and its answer area. The wide and
 * narrow layouts are measured, including the narrow layout's button that switches the row split. A
 * parameterised test checks which panel and which input each game mode shows. Other tests step the
 * fake animation clock to follow the fades and collapses of a mode change frame by frame. The rest
 * play rounds in virtual time: clicks on the circle or the chord buttons answer the game, repeat
 * actions replay the question through the recording driver, and a fake input checks the binding
 * that joins an answer input to the game and the view model.
 */
#include "Controls/ChordQualityInput.h"
#include "Controls/CircleOfFifths.h"
#include "Controls/FolkMediaControl.h"
#include "Controls/MelodyBar.h"
#include "Controls/PressableBorder.h"
#include "Kit/Expander.h"
#include "Models/CircleIndexResponse.h"
#include "Models/MusicTheory.h"
#include "Platform/SharedRandom.h"
#include "Views/AnswerInputBinding.h"
#include "Views/MainContentFixture.h"
#include "Views/PanelTransitions.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace Sorvane::Testing {
namespace {

using namespace std::chrono_literals;

// Adds helpers over the shown content: the height of the answer row, points on the circle's
// segments, stepping the game, panel opacity and hit testing.
class MainContentTest : public MainContentFixture
{
protected:
    // The height of the answer area's first row, which the open mode panel sets.
    int PanelRowHeight() const
    {
        // The open panel sits above the answer inputs, so the y of whichever input is shown equals
        // the height of the panel row.
        return content->ChordQualityInput().isHidden() ? content->CircleOfFifths().y()
                                                       : content->ChordQualityInput().y();
    }

    // The middle of the circle's segment for a degree label, in the circle's coordinates.
    QPoint SegmentOf(const std::string& degree) const
    {
        const CircleOfFifths& circle = content->CircleOfFifths();
        const QRectF bounds = circle.contentsRect();
        // The degree's place in fifths order times the segment angle gives its direction. Seven
        // eighths of the radius keeps the point away from the centre, where a click replays the
        // question instead of answering.
        const int index = MusicTheory::IndexOf(MusicTheory::DegreesByFifths, degree);
        return CircleOfFifths::PointOnCircle(bounds.center(),
            index * CircleOfFifthsScene::kSegmentAngle,
            0.875 * CircleOfFifthsScene::RadiusOf(bounds))
            .toPoint();
    }

    // Runs the game on until it waits for an answer.
    void UntilTheGameAsks()
    {
        // At most 200 steps of 50 ms, which is ten seconds of virtual time; if the game never
        // asks, the assertion prints the driver's trace.
        for (int step = 0; step < 200 && !game.PendingAnswer(); ++step)
            AdvanceMs(50);
        ASSERT_TRUE(game.PendingAnswer()) << driver.Trace();
    }

    double Opacity(QWidget& panel) const
    {
        // Reads the opacity from the panel's fade transition: 0 while it is hidden and 1 once it
        // is fully opaque.
        return panel.findChild<FadePanelTransition*>()->Opacity();
    }

    // Whether a click at the middle of the widget would reach it (or a child of it).
    bool TakesClicks(QWidget& widget) const
    {
        // Walks up from the topmost widget under the centre point. Reaching the widget means it or
        // a child gets the click, while a widget drawn over it ends the walk without a match.
        const QPoint centre = widget.mapTo(&host, widget.rect().center());
        for (QWidget* hit = host.childAt(centre); hit; hit = hit->parentWidget()) {
            if (hit == &widget)
                return true;
        }
        return false;
    }
};

TEST_F(MainContentTest, TheWideLayoutPutsTheCardInAnAutomaticColumnBesideTheAnswerArea)
{
    Show(MainContent::Layout::Wide, {1200, 800});
    // The columns are star then Auto: the card takes the width its content asks for, and the
    // answer area takes the rest.
    EXPECT_EQ(content->ColumnDefinitions(), QStringLiteral("*,Auto"));
    EXPECT_EQ(content->RowDefinitions(), QString());
    QWidget& area = content->CircleDisplay();
    SettingsCard& card = content->Card();
    EXPECT_EQ(card.minimumWidth(), MainContent::kWideCardMinimumWidth);
    EXPECT_GE(card.width(), 400);
    EXPECT_LE(card.width(), 700);
    // The area starts 10 in from the left and ends where the card begins. A card 500 wide ends 5
    // short of 1200, so it starts at 695 and the area is 685 wide.
    EXPECT_EQ(area.geometry(), QRect(10, 0, card.x() - 10, 800))
        << "the answer area takes the rest";
    // geometry().right() is the card's last pixel, so right + 1 is its outer edge, and that edge
    // leaves a margin of 5.
    EXPECT_EQ(card.geometry().right() + 1 + 5, 1200);
    EXPECT_EQ(card.y(), 10);
    // The card keeps 10 above and 10 below it in an 800 high window.
    EXPECT_EQ(card.height(), 800 - 20);

    // Its resize button is empty and does nothing.
    const QRect before = card.geometry();
    // In the wide layout the narrow layout's resizer is clicked only to show that it changes
    // nothing.
    QTest::mouseClick(&content->NarrowLayoutCardResizer(), Qt::LeftButton);
    Settle();
    EXPECT_EQ(content->NarrowLayoutCardResizer().text(), QString());
    EXPECT_EQ(content->RowDefinitions(), QString());
    EXPECT_EQ(content->ColumnDefinitions(), QStringLiteral("*,Auto"));
    EXPECT_EQ(card.geometry(), before);

    // The column is as wide as the card's content asks, whatever the window's width; content that
    // asks for more widens it, up to 700.
    const int natural = card.width();
    // Doubling the window's width leaves the Auto column at the card's natural width.
    host.resize(2400, 800);
    Settle();
    EXPECT_EQ(card.width(), natural);
    vm.SetGameMode(GameMode::ChordQuality);
    card.Controls().chordQualities->SetExpanded(true);
    Settle();
    EXPECT_GT(card.width(), natural);
    EXPECT_LE(card.width(), 700);
    // A label of 120 letters asks for more than 700, so the card stops at that cap.
    card.Controls().chordQualityBoxes[0]->setText(QString(120, QLatin1Char('M')));
    Settle();
    EXPECT_EQ(card.width(), 700);
}

TEST_F(MainContentTest, TheNarrowLayoutStacksTheCardBelowAndItsButtonSwitchesTheRows)
{
    Show(MainContent::Layout::Narrow, {500, 1000});
    QWidget& area = content->CircleDisplay();
    SettingsCard& card = content->Card();
    QPushButton& resizer = content->NarrowLayoutCardResizer();
    EXPECT_EQ(card.minimumWidth(), MainContent::kNarrowCardMinimumWidth);
    EXPECT_EQ(resizer.text(), QStringLiteral("\u2630"));
    EXPECT_EQ(content->ColumnDefinitions(), QString());
    // The card's row is its height and its margins of 10 above and below.
    const auto cardRow = [&] { return card.height() + 20; };

    // The rows split 4 to 1, which in a 1000 high window gives 800 to the area and 200 to the
    // card's row.
    EXPECT_EQ(content->RowDefinitions(), QStringLiteral("4*,*"));
    EXPECT_EQ(area.geometry(), QRect(10, 0, 490, 800));
    EXPECT_EQ(cardRow(), 200);
    // The card's row of 200, less 10 above and 10 below, gives a card 180 high that starts at y
    // 810. It is 485 wide: 10 in from the left and 5 short of the right edge at 500.
    EXPECT_EQ(card.geometry(), QRect(10, 810, 485, 180));

    QTest::mouseClick(&resizer, Qt::LeftButton);
    Settle();
    // After one click the rows split evenly, 500 each; a second click brings back 4 to 1.
    EXPECT_EQ(content->RowDefinitions(), QStringLiteral("*,*"));
    EXPECT_EQ(area.height(), 500);
    EXPECT_EQ(cardRow(), 500);

    QTest::mouseClick(&resizer, Qt::LeftButton);
    Settle();
    EXPECT_EQ(content->RowDefinitions(), QStringLiteral("4*,*"));
    EXPECT_EQ(area.height(), 800);
}

// What the answer area shows for a game mode, once its panels have settled.
struct AreaCase
{
    GameMode mode;
    // The open panel of the first row, or none.
    const char* panel;
    // The expected height of the answer area's first row: the panel's height, or 0 when no panel
    // is open.
    int rowHeight;
    // True when the circle is the shown input, false when the chord-quality input replaces it.
    bool circle;

    // Names each case by its mode in test output instead of printing raw bytes.
    friend void PrintTo(const AreaCase& c, std::ostream* os) { *os << ToString(c.mode); }
};

class MainContentAreaTest : public MainContentTest, public ::testing::WithParamInterface<AreaCase>
{ };

TEST_P(MainContentAreaTest, OpensThePanelAndShowsTheInputOfTheMode)
{
    const AreaCase& c = GetParam();
    Show();
    // From a mode whose panel and input differ from most.
    vm.SetGameMode(c.mode == GameMode::Melody ? GameMode::ChordQuality : GameMode::Melody);
    FinishAnimations();
    vm.SetGameMode(c.mode);
    FinishAnimations();

    const std::string panel = c.panel;
    EXPECT_EQ(content->MelodyBar().height(), panel == "melody" ? MainContent::kMelodyBarHeight : 0);
    EXPECT_EQ(
        content->RoundsPanel().height(), panel == "rounds" ? MainContent::kRoundsPanelHeight : 0);
    EXPECT_EQ(content->FolkMediaControl().height(), 0) << "there is no folk mode";
    EXPECT_EQ(PanelRowHeight(), c.rowHeight);
    EXPECT_EQ(Shown(content->CircleOfFifths()), c.circle);
    EXPECT_EQ(Shown(content->ChordQualityInput()), !c.circle);
    EXPECT_EQ(TakesClicks(content->CircleOfFifths()), c.circle);
    EXPECT_EQ(TakesClicks(content->ChordQualityInput()), !c.circle);
    // Once the animations have finished, no timer may still be running in the content.
    EXPECT_FALSE(Testing::AnyTimerRunning(*content));
}

// Only Interactive and Diatonics open the rounds panel, and only Melody opens the melody bar;
// ChordQuality alone swaps the circle for the chord input. The name generator labels each instance
// by its mode.
INSTANTIATE_TEST_SUITE_P(Modes, MainContentAreaTest,
    ::testing::Values(AreaCase{GameMode::Freeplay, "", 0, true},
        AreaCase{GameMode::Pocketmode, "", 0, true},
        AreaCase{GameMode::Interactive, "rounds", 50, true},
        AreaCase{GameMode::Melody, "melody", 70, true},
        AreaCase{GameMode::Diatonics, "rounds", 50, true},
        AreaCase{GameMode::ChordQuality, "", 0, false}, AreaCase{GameMode::Cycle, "", 0, true}),
    [](const auto& info) { return std::string(ToString(info.param.mode)); });

TEST_F(MainContentTest, MelodyToChordQualityCollapsesTheBarHidesTheCircleAndFadesTheChordsIn)
{
    Show();
    vm.SetGameMode(GameMode::Melody);
    FinishAnimations();
    ASSERT_EQ(content->MelodyBar().height(), 70);
    QWidget& circle = content->CircleOfFifths();
    QWidget& chords = content->ChordQualityInput();

    vm.SetGameMode(GameMode::ChordQuality);
    // Settle processes events without moving the clock, so what follows is the state at the very
    // start of the transition.
    Settle();
    // At once: the circle is gone and takes no clicks, the chord input is there and takes them.
    EXPECT_FALSE(Shown(circle));
    EXPECT_FALSE(TakesClicks(circle));
    EXPECT_TRUE(Shown(chords));
    EXPECT_TRUE(TakesClicks(chords));
    // The chord input is shown and clickable at once but fully transparent, and the fade starts
    // from there.
    EXPECT_EQ(Opacity(chords), 0.0);
    EXPECT_EQ(content->MelodyBar().height(), 70);

    RunAnimations(75ms);
    // The fade is halfway at 75 ms and complete at 150 ms.
    EXPECT_DOUBLE_EQ(Opacity(chords), 0.5);
    // The bar's height reads 52 at 75 ms, 35 at 150 ms and 0 at 300 ms, which fits a linear
    // collapse of 70 over 300 ms.
    EXPECT_NEAR(content->MelodyBar().height(), 52, 1) << "a quarter of the way down";
    EXPECT_EQ(chords.y(), content->MelodyBar().height()) << "the inputs slide up with the row";

    RunAnimations(75ms);
    EXPECT_EQ(Opacity(chords), 1.0);
    // Once the fade reaches full opacity it removes its graphics effect.
    EXPECT_EQ(chords.graphicsEffect(), nullptr) << "opaque, it is drawn directly again";
    EXPECT_NEAR(content->MelodyBar().height(), 35, 1);

    RunAnimations(150ms);
    EXPECT_EQ(content->MelodyBar().height(), 0);
    EXPECT_EQ(chords.y(), 0);
    EXPECT_FALSE(Testing::AnyTimerRunning(*content));
}

TEST_F(MainContentTest, ACollapseTurnedBackHalfwayReturnsFromWhereItIs)
{
    Show();
    vm.SetGameMode(GameMode::Interactive);
    FinishAnimations();
    vm.SetGameMode(GameMode::Freeplay);
    // After half of the collapse, the rounds panel of 50 is near 25.
    RunAnimations(150ms);
    const int halfway = content->RoundsPanel().height();
    EXPECT_NEAR(halfway, 25, 1);

    vm.SetGameMode(GameMode::Diatonics);
    // Diatonics opens the rounds panel again, which turns the collapse around. A zero step takes
    // one frame without time passing, so the height shows where the turn starts.
    RunAnimations(0ms);
    EXPECT_EQ(content->RoundsPanel().height(), halfway) << "no jump at the turn";
    FinishAnimations();
    EXPECT_EQ(content->RoundsPanel().height(), MainContent::kRoundsPanelHeight);
}

TEST_F(MainContentTest, InteractiveToDiatonicsLeavesTheRoundsTextAndTheCircleAlone)
{
    Show();
    vm.SetGameMode(GameMode::Interactive);
    FinishAnimations();
    // The rounds text shows the current round over 20; setting the rounds to 7 later makes it
    // 7/20.
    EXPECT_EQ(content->RoundsText().text(), QStringLiteral("1/20"));

    vm.SetGameMode(GameMode::Diatonics);
    Settle();
    // Interactive and Diatonics share the rounds panel and the circle, so the switch starts no
    // animation.
    EXPECT_FALSE(Testing::AnyTimerRunning(*content)) << "nothing moves";
    EXPECT_EQ(content->RoundsPanel().height(), MainContent::kRoundsPanelHeight);
    EXPECT_TRUE(Shown(content->CircleOfFifths()));
    EXPECT_EQ(Opacity(content->CircleOfFifths()), 1.0);
}

TEST_F(MainContentTest, ThePanelsFollowTheGameAndTheViewModel)
{
    Show();
    game.SetInteractiveModeRounds(7);
    EXPECT_EQ(content->RoundsText().text(), QStringLiteral("7/20"));

    vm.SetMelodyNoteCount(5);
    EXPECT_EQ(content->MelodyBar().NoteCount(), 5);
    auto state = std::make_shared<const MelodyBarState>();
    game.SetMelodyBarState(state);
    EXPECT_EQ(content->MelodyBar().BarState(), state);

    FolkMediaControl& folk = content->FolkMediaControl();
    game.SetFolkMediaDuration(std::chrono::seconds(90));
    game.SetFolkMediaProgress(std::chrono::seconds(30));
    EXPECT_EQ(folk.FolkMediaDuration(), std::chrono::seconds(90));
    EXPECT_EQ(folk.FolkMediaProgress(), std::chrono::seconds(30));
    game.SetPlaybackSpeed(0.5f);
    EXPECT_EQ(folk.PlaybackSpeed(), 0.5f);
    // Both ways: the bar's speed button reaches the game.
    folk.SpeedButton(0).click();
    // The first speed button sets the game's speed to 0.25, which shows that the control writes
    // back as well as reads.
    EXPECT_EQ(game.PlaybackSpeed(), 0.25f);
}

TEST_F(MainContentTest, TheCircleAnswersTheRoundAndItsCentreRepeatsTheQuestion)
{
    // A fixed seed makes the game ask the same degree on every run.
    SharedRandom::Seed(7);
    Show();
    vm.SetGameMode(GameMode::Interactive);
    FinishAnimations();
    QTest::mouseClick(Card().play, Qt::LeftButton);
    UntilTheGameAsks();
    ASSERT_TRUE(game.PendingQuizDegree());
    const std::string asked = *game.PendingQuizDegree();
    // The last PlayNote call made before the game asked is taken as the question's keys.
    const auto question =
        std::find_if(driver.Calls().rbegin(), driver.Calls().rend(), [](const auto& call) {
            return call.operation == "PlayNote";
        })->keys;

    CircleOfFifths& circle = content->CircleOfFifths();
    driver.Clear();
    // A click at the circle's centre asks for the question again instead of answering it.
    QTest::mouseClick(&circle, Qt::LeftButton, {}, circle.contentsRect().center());
    AdvanceMs(2000);
    ASSERT_FALSE(driver.Calls().empty()) << "the question is played again";
    EXPECT_EQ(driver.Calls().front().operation, "PlayNote") << driver.Trace();
    EXPECT_EQ(driver.Calls().front().keys, question) << driver.Trace();

    QTest::mouseClick(&circle, Qt::LeftButton, {}, SegmentOf(asked));
    // One millisecond of virtual time lets the game judge the answer.
    AdvanceMs(1);
    EXPECT_EQ(game.AnswerState(), AnswerState::Correct);
    EXPECT_EQ(circle.AnswerState(), AnswerState::Correct);
    // Waits up to ten seconds for the round counter to move on from 1.
    for (int step = 0; step < 200 && game.InteractiveModeRounds() == 1; ++step)
        AdvanceMs(50);
    EXPECT_EQ(content->RoundsText().text(), QStringLiteral("2/20"));
    QTest::mouseClick(Card().stop, Qt::LeftButton);
    // After Stop, no key may still be sounding.
    EXPECT_TRUE(driver.SoundingKeys().empty()) << driver.Trace();
}

TEST_F(MainContentTest, TheCircleFollowsTheChosenModeTheOctaveAndTheScaleMode)
{
    Show();
    CircleOfFifths& circle = content->CircleOfFifths();
    EXPECT_EQ(circle.Octave(), 4);
    EXPECT_EQ(circle.IncludedMultiSelectable(), vm.Degrees());
    vm.SetGameMode(GameMode::Diatonics);
    game.SetOctave(2);
    game.SetScaleMode(ScaleMode::Dorian);
    game.SetTonic(Key::E);
    EXPECT_EQ(circle.GameMode(), GameMode::Diatonics);
    EXPECT_EQ(circle.Octave(), 2);
    EXPECT_EQ(circle.ScaleMode(), ScaleMode::Dorian);
    EXPECT_EQ(circle.Tonic(), Key::E);
}

TEST_F(MainContentTest, TheChordButtonsAnswerTheRoundAndRepeatReplaysTheChord)
{
    SharedRandom::Seed(9);
    Show();
    vm.SetGameMode(GameMode::ChordQuality);
    FinishAnimations();
    ChordQualityInput& input = content->ChordQualityInput();
    EXPECT_EQ(input.IncludedMultiSelectable(), vm.ChordQualities());
    // With the default selection only Major and Minor have answer buttons.
    ASSERT_EQ(input.AnswerButtons().size(), 2u) << "Major and Minor";

    // Unticking a quality on the card removes its button at once; ticking it brings it back.
    Card().chordQualities->SetExpanded(true);
    Settle();
    // Box 4 adds a third quality; a second click on it brings the count back to two.
    Click(*Card().chordQualityBoxes[4]);
    Settle();
    EXPECT_EQ(input.AnswerButtons().size(), 3u);
    Click(*Card().chordQualityBoxes[4]);
    Settle();
    ASSERT_EQ(input.AnswerButtons().size(), 2u);

    QTest::mouseClick(Card().play, Qt::LeftButton);
    UntilTheGameAsks();
    ASSERT_TRUE(game.LastChordQuality());
    driver.Clear();
    QTest::mouseClick(input.RepeatButton(), Qt::LeftButton);
    AdvanceMs(1);
    ASSERT_FALSE(driver.Calls().empty()) << "the chord is played again";
    EXPECT_EQ(driver.Calls().front().operation, "PlayChord") << driver.Trace();

    // Major's button comes first and Minor's second, so the asked quality picks index 0 or 1.
    const int right = *game.LastChordQuality() == ChordQuality::Major ? 0 : 1;
    PressableBorder& button = *input.AnswerButtons()[static_cast<std::size_t>(right)];
    QTest::mouseClick(&button, Qt::LeftButton);
    AdvanceMs(1);
    EXPECT_EQ(game.AnswerState(), AnswerState::Correct);
    QTest::mouseClick(Card().stop, Qt::LeftButton);
}

// An answer input of the shape the real ones have, recording its redraws.
class FakeInput final : public GameInputControl<std::string>
{
public:
    // Counts DrawFunc calls, so the test can see the redraws that the binding triggers.
    int draws = 0;

protected:
    void DrawFunc() override { ++draws; }
};

TEST_F(MainContentTest, AnAnswerInputIsBoundToTheGameAndTheViewModel)
{
    SharedRandom::Seed(5);
    FakeInput input;
    game.SetTonic(Key::D);
    // Binds the input to the game's answer properties and to the degree list that the accessor
    // reads from the view model.
    BindAnswerInput(input, vm, MainViewModelAccessors::Degrees);
    EXPECT_EQ(input.Tonic(), Key::D);
    EXPECT_EQ(input.IncludedMultiSelectable(), vm.Degrees()) << "the very list, not a copy";

    // One way from the game.
    const auto revealed = CircleIndexResponse::Create(3);
    game.SetGameResponse(revealed);
    game.SetAnswerState(AnswerState::Incorrect);
    game.SetTonic(Key::Aflat);
    EXPECT_EQ(input.GameResponse(), revealed);
    EXPECT_EQ(input.AnswerState(), AnswerState::Incorrect);
    EXPECT_EQ(input.Tonic(), Key::Aflat);
    const int draws = input.draws;
    (*vm.Degrees())[3]->SetIsSelected(false);
    EXPECT_GT(input.draws, draws) << "an option change redraws";

    // An Interactive round: the repeat command replays its question, and the input's answer
    // reaches the game and is judged.
    vm.SetGameMode(GameMode::Interactive);
    vm.TogglePlay();
    // Waits up to ten seconds of virtual time for the first question.
    for (int step = 0; step < 100 && !game.PendingQuizDegree(); ++step)
        AdvanceMs(100);
    ASSERT_TRUE(game.PendingQuizDegree());
    // Lets the question finish playing before it is repeated, so the driver's calls after Clear
    // come only from the repeat.
    AdvanceMs(2000);
    const auto& asked = *std::find_if(driver.Calls().rbegin(), driver.Calls().rend(),
        [](const auto& call) { return call.operation == "PlayNote"; });
    const std::vector<std::int32_t> question = asked.keys;
    driver.Clear();
    // The repeat command is a callable, and calling it directly replays the question.
    input.RepeatCommand()();
    AdvanceMs(2000);
    ASSERT_FALSE(driver.Calls().empty()) << "the question is played again";
    EXPECT_EQ(driver.Calls().front().operation, "PlayNote") << driver.Trace();
    EXPECT_EQ(driver.Calls().front().keys, question) << driver.Trace();
    EXPECT_TRUE(driver.SoundingKeys().empty()) << driver.Trace();

    // Answers with the asked degree's index in fifths order, the form that circle answers take.
    const auto answer = CircleIndexResponse::Create(
        MusicTheory::IndexOf(MusicTheory::DegreesByFifths, *game.PendingQuizDegree()));
    input.SetUserResponse(answer);
    // The input's setter reaches the game at once; judging needs a step of virtual time.
    EXPECT_EQ(game.UserResponse(), answer);
    AdvanceMs(1);
    EXPECT_EQ(game.AnswerState(), AnswerState::Correct);
    EXPECT_EQ(input.AnswerState(), AnswerState::Correct);
    // Toggles play again to stop the round.
    vm.TogglePlay();
}

} // namespace
} // namespace Sorvane::Testing
