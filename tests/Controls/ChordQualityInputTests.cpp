/*
 * Exercises ChordQualityInput's layout and answer marking on its own, then as bound to a scored
 * game, driving it with real mouse events and checking the chords it sounds, the marks on its
 * buttons and the game's state. Options builds one selectable item per chord quality, and Labels
 * and Marks read the buttons back as text so rows of expectations compare whole lists. The fixture
 * binds the input to the game with answer state, revealed response and tonic flowing one way and
 * the user's response both ways, and shows it before each test. Time moves only through AdvanceMs,
 * so answer flashes and round changes are checked at exact moments.
 */
#include "Controls/ChordQualityInput.h"
#include "Controls/PressableBorder.h"
#include "DarkScreenshot.h"
#include "Kit/Binding.h"
#include "Kit/StyleClass.h"
#include "Support/ScoredGameFixture.h"
#include "ViewModels/GameAccessors.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Sorvane {
namespace {

using Testing::GameFixture;
using Testing::ScoredGameFixture;

// The buttons share 600 x 400 of this below a header kept within the top 50 pixels, as the layout
// test expects.
constexpr QSize kInputSize{600, 450};

QStringList Labels(const ChordQualityInput& input)
{
    QStringList labels;
    // In the input's button order, which is also the grid's reading order.
    for (const auto* button : input.AnswerButtons())
        labels << button->Label();
    return labels;
}

// Each button's answer mark, "Major" or "Major:game-correct", in order.
QStringList Marks(const ChordQualityInput& input)
{
    QStringList marks;
    for (const auto* button : input.AnswerButtons()) {
        QString mark = button->Label();
        // Every style class other than the plain button class is appended, so an unmarked button
        // shows just its label.
        for (const auto& name : StyleClass::Classes(*button)) {
            if (name != AnswerButtonClass::kButton)
                mark += QLatin1Char(':') + name;
        }
        marks << mark;
    }
    return marks;
}

void Show(QWidget& widget)
{
    widget.resize(kInputSize);
    widget.show();
    // Waits until the window is exposed so geometry and visibility come from a real layout; the
    // ASSERT here returns only from this helper.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
}

// One item per quality in kAllChordQualities order, selected when listed; the order of selected
// does not matter, so {Minor, Major} still gives buttons Major then Minor.
std::shared_ptr<Game::ChordQualityItems> Options(const std::vector<ChordQuality>& selected)
{
    auto items = std::make_shared<Game::ChordQualityItems>();
    for (const auto quality : kAllChordQualities) {
        auto item = std::make_shared<MultiSelectableItem<ChordQuality>>(
            std::string(ToString(quality)), quality);
        item->SetIsSelected(std::find(selected.begin(), selected.end(), quality) != selected.end());
        items->push_back(std::move(item));
    }
    return items;
}

TEST(ChordQualityInputLayoutTest, OneButtonPerSelectedQualityInUpToThreeEqualColumns)
{
    using enum ChordQuality;
    struct Row
    {
        std::vector<ChordQuality> selected;
        QStringList labels;
        // Column and row of each button, from its place in the 600 x 400 grid.
        QStringList cells;
    };
    // Zero, one, two, three, four and seven selected qualities: empty, a single cell, a full first
    // row, a wrapped fourth and a seventh alone on the third row.
    const Row rows[] = {
        {{}, {}, {}},
        {{Minor7}, {"Minor7"}, {"0,0"}},
        {{Minor, Major}, {"Major", "Minor"}, {"0,0", "1,0"}},
        {{Major, Minor, Diminished}, {"Major", "Minor", "Diminished"}, {"0,0", "1,0", "2,0"}},
        {{Major, Minor, Augmented, Minor7}, {"Major", "Minor", "Augmented", "Minor7"},
            {"0,0", "1,0", "2,0", "0,1"}},
        {{Major, Minor, Diminished, Augmented, Dominant7, Major7, Minor7},
            {"Major", "Minor", "Diminished", "Augmented", "Dominant7", "Major7", "Minor7"},
            {"0,0", "1,0", "2,0", "0,1", "1,1", "2,1", "0,2"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.labels.join(QLatin1Char(' ')).toStdString());
        ChordQualityInput input;
        input.SetIncludedMultiSelectable(Options(row.selected));
        Show(input);

        EXPECT_EQ(Labels(input), row.labels);
        const int n = static_cast<int>(row.selected.size());
        EXPECT_EQ(input.AnswerColumns(), std::min(n, 3));
        QStringList cells;
        for (const auto* button : input.AnswerButtons()) {
            // Equal cells, to the pixel their edges are rounded to.
            const QRect cell = button->geometry();
            // With n buttons there are min(n, 3) columns and (n + 2) / 3 rows; for seven, cells
            // are 200 x 133.3 in three rows, the seventh at column 0 of row 2.
            const double width = 600.0 / std::min(n, 3);
            const double height = 400.0 / ((n + 2) / 3);
            EXPECT_NEAR(cell.width(), width, 1);
            EXPECT_NEAR(cell.height(), height, 1);
            // Dividing a button's corner by the cell size and rounding gives its column and row.
            cells << QStringLiteral("%1,%2")
                         .arg(std::lround(cell.x() / width))
                         .arg(std::lround(cell.y() / height));
        }
        EXPECT_EQ(cells, row.cells);
        // The header is there with or without buttons: 50 high, across the top.
        ASSERT_TRUE(input.RepeatButton());
        EXPECT_TRUE(input.RepeatButton()->isVisible());
        // Checked for every row, including the one with no buttons.
        EXPECT_LT(input.RepeatButton()->mapTo(&input, QPoint(0, 0)).y(), 50);
    }
}

TEST(ChordQualityInputLayoutTest, OnlyTheRevealedQualityIsMarkedByTheAnswerState)
{
    struct Row
    {
        const char* name;
        ModeResponsePtr revealed;
        AnswerState state;
        QStringList marks;
    };
    const Row rows[] = {
        {"incorrect", ChordQualityResponse::Create(ChordQuality::Major), AnswerState::Incorrect,
            {"Major:game-incorrect", "Minor"}},
        {"correct", ChordQualityResponse::Create(ChordQuality::Minor), AnswerState::Correct,
            {"Major", "Minor:game-correct"}},
        {"neutral", ChordQualityResponse::Create(ChordQuality::Major), AnswerState::Neutral,
            {"Major", "Minor"}},
        {"a circle answer", CircleIndexResponse::Create(0), AnswerState::Correct,
            {"Major", "Minor"}},
        {"an unselected quality", ChordQualityResponse::Create(ChordQuality::Major7),
            AnswerState::Correct, {"Major", "Minor"}},
        {"nothing revealed", nullptr, AnswerState::Incorrect, {"Major", "Minor"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ChordQualityInput input;
        input.SetIncludedMultiSelectable(Options({ChordQuality::Major, ChordQuality::Minor}));
        // Each row starts from Neutral, reveals its response, then sets the state the mark is
        // judged by.
        input.SetAnswerState(AnswerState::Neutral);
        input.SetGameResponse(row.revealed);
        input.SetAnswerState(row.state);
        EXPECT_EQ(Marks(input), row.marks);
    }
}

// The input bound to a game as the main content binds it, shown at 600 x 450.
class ChordQualityInputTest : public ScoredGameFixture
{
protected:
    ChordQualityInputTest()
    {
        input.SetIncludedMultiSelectable(chordQualities);
        input.SetGame(&game);
        // Repeat starts the game's asynchronous repeat and detaches it onto the fixture's task
        // list.
        input.SetRepeatCommand([this] { game.TryRepeatQuizAsync().Detach(tasks); });
        Game& source = game;
        Bind::OneWay(input, source, GameAccessors::AnswerState,
            [this](AnswerState state) { input.SetAnswerState(state); });
        Bind::OneWay(input, source, GameAccessors::GameResponse,
            [this](ModeResponsePtr response) { input.SetGameResponse(std::move(response)); });
        Bind::OneWay(input, source, GameAccessors::Tonic, [this](Key key) { input.SetTonic(key); });
        // The two-way binding also listens to UserResponseChanged, so a press on the input sets
        // the game's user response.
        Bind::TwoWay(
            input, source, GameAccessors::UserResponse,
            [this](ModeResponsePtr response) { input.SetUserResponse(std::move(response)); },
            &GameInputControlBase::UserResponseChanged);
        Show(input);
    }

    PressableBorder* Button(ChordQuality quality) const
    {
        for (auto* button : input.AnswerButtons()) {
            if (button->Label() == QString::fromLatin1(ToString(quality)))
                return button;
        }
        return nullptr;
    }

    // A press and release in the middle of the quality's button, with a real pointer.
    void Click(ChordQuality quality, Qt::MouseButton mouseButton = Qt::LeftButton)
    {
        // A QPointer turns null if the button is deleted while its press is handled.
        QPointer<PressableBorder> button = Button(quality);
        ASSERT_TRUE(button);
        const QPoint centre = button->rect().center();
        // Mapped before the press, while the button is sure to exist.
        const QPoint inInput = button->mapTo(&input, centre);
        QTest::mousePress(button, mouseButton, {}, centre);
        // The press may have rebuilt the content: the release goes wherever the pointer is.
        if (button && button->isVisible())
            QTest::mouseRelease(button, mouseButton, {}, centre);
        else
            QTest::mouseRelease(&input, mouseButton, {}, inInput);
    }

    // The tonic serves as both arguments, in octave 4; on D, Minor gives " 62 65 69", as the round
    // test checks.
    std::string Chord(ChordQuality quality) const
    {
        std::string keys;
        for (const auto key : MusicTheory::BuildChord(game.Tonic(), game.Tonic(), quality, 4))
            keys += " " + std::to_string(key);
        return keys;
    }

    ChordQualityInput input;
};

TEST_F(ChordQualityInputTest, ARoundPlayedThroughTheButtons)
{
    game.SetTonic(Key::D);
    random.Expect(2, 0); // Major is asked
    Play(GameMode::ChordQuality);
    ASSERT_TRUE(AdvanceUntilAsked());
    EXPECT_EQ(input.RoundsText()->text(), QStringLiteral("1/20"));

    // A wrong answer: Minor's chord on D in octave 4 sounds at the press; the game reveals Major.
    const auto since = NowMs();
    driver.Clear();
    Click(ChordQuality::Minor);
    // The chord is traced at time 0, on the press itself, before any time is advanced.
    EXPECT_EQ(SoundTrace(since), "0 PlayChord" + Chord(ChordQuality::Minor));
    EXPECT_EQ(Chord(ChordQuality::Minor), " 62 65 69");
    // Lets the game take the answer without moving time.
    AdvanceMs(0);
    EXPECT_EQ(game.AnswerState(), AnswerState::Incorrect);
    EXPECT_EQ(Marks(input), (QStringList{"Major:game-incorrect", "Minor"}));
    Testing::SaveDarkScreenshot(input, QStringLiteral("chord-quality-wrong-answer"));
    // The right quality's button flashes with the answer state.
    AdvanceMs(300);
    EXPECT_EQ(Marks(input), (QStringList{"Major", "Minor"}));
    AdvanceMs(100);
    EXPECT_EQ(Marks(input), (QStringList{"Major:game-incorrect", "Minor"}));

    random.Expect(2, 1); // Minor is asked
    ASSERT_TRUE(AdvanceUntilAsked());
    EXPECT_EQ(input.RoundsText()->text(), QStringLiteral("2/20"));

    // A right-button press sounds its chord and answers nothing.
    driver.Clear();
    Click(ChordQuality::Major, Qt::RightButton);
    // No time has passed since the press, so NowMs() is the press time.
    EXPECT_EQ(SoundTrace(NowMs()), "0 PlayChord" + Chord(ChordQuality::Major));
    AdvanceMs(500);
    EXPECT_EQ(game.AnswerState(), AnswerState::Neutral);
    // The right button only sounds the chord: the pending answer stays open.
    EXPECT_FALSE(game.PendingAnswer()->IsCompleted());

    Click(ChordQuality::Minor);
    AdvanceMs(0);
    EXPECT_EQ(game.AnswerState(), AnswerState::Correct);
    EXPECT_EQ(Marks(input), (QStringList{"Major", "Minor:game-correct"}));
    Testing::SaveDarkScreenshot(input, QStringLiteral("chord-quality-right-answer"));
    // After a further second the correct mark is gone.
    AdvanceMs(1000);
    EXPECT_EQ(Marks(input), (QStringList{"Major", "Minor"}));
    EXPECT_TRUE(dialogs.empty()); // no statistics before the twentieth round
}

TEST_F(ChordQualityInputTest, TwentyRoundsThroughTheButtonsRaiseTheStatisticsOnce)
{
    Play(GameMode::ChordQuality);
    for (int round = 1; round <= 20; ++round) {
        // round % 2 alternates the asked quality between Major and Minor, as in the round test.
        random.Expect(2, round % 2);
        ASSERT_TRUE(AdvanceUntilAsked());
        EXPECT_EQ(input.RoundsText()->text(), QStringLiteral("%1/20").arg(round));
        // Answers with the quality the game chose last, so every round is right.
        Click(*game.LastChordQuality());
        AdvanceMs(0);
        ASSERT_EQ(game.AnswerState(), AnswerState::Correct);
    }
    // Five seconds is long enough for the last round to end and the statistics dialog to be raised
    // exactly once.
    AdvanceMs(5000);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(AnswerCount(*dialogs[0]->ModeStats()), 20);
    EXPECT_FALSE(game.IsPlaying());
    // The counter starts over once the game stops.
    EXPECT_EQ(input.RoundsText()->text(), QStringLiteral("1/20"));
}

TEST_F(ChordQualityInputTest, UntickingAQualityRemovesItsButtonAtOnce)
{
    QPointer<PressableBorder> minor = Button(ChordQuality::Minor);
    // Index 1 is Minor and index 6 is Minor7, by kAllChordQualities order as Options builds it.
    chordQualities->at(1)->SetIsSelected(false);
    EXPECT_EQ(Labels(input), QStringList{"Major"});
    EXPECT_EQ(input.AnswerColumns(), 1);
    // Out of sight at once, gone once the event loop has run.
    ASSERT_TRUE(minor);
    EXPECT_FALSE(minor->isVisible());
    // Flushes deferred deletes, which destroys the hidden button and so nulls the QPointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(minor);

    chordQualities->at(6)->SetIsSelected(true);
    EXPECT_EQ(Labels(input), (QStringList{"Major", "Minor7"}));
}

TEST_F(ChordQualityInputTest, AnAnswerThatRebuildsTheInputInsideItsOwnPressIsSafe)
{
    // Whoever hears the answer unticks the quality at once: the pressed button is replaced while
    // its press is still being handled.
    QObject::connect(&input, &GameInputControlBase::UserResponseChanged, &input,
        [this] { chordQualities->at(1)->SetIsSelected(false); });
    QPointer<PressableBorder> minor = Button(ChordQuality::Minor);
    Click(ChordQuality::Minor);
    EXPECT_EQ(Labels(input), QStringList{"Major"});
    EXPECT_EQ(SoundTrace(), "0 PlayChord" + Chord(ChordQuality::Minor));
    // The user response still reached the game although the button that made it was replaced.
    ASSERT_TRUE(dynamic_cast<const ChordQualityResponse*>(game.UserResponse().get()));
    // The pressed button outlives its own press, out of sight, and goes with the event loop.
    ASSERT_TRUE(minor);
    EXPECT_FALSE(minor->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(minor);

    // The new button works as the old one did.
    Click(ChordQuality::Major);
    EXPECT_EQ(dynamic_cast<const ChordQualityResponse&>(*game.UserResponse()).Quality(),
        ChordQuality::Major);
}

TEST_F(ChordQualityInputTest, TheHeaderRepeatsAndFollowsTheRoundCounter)
{
    QPushButton* repeat = input.RepeatButton();
    EXPECT_EQ(repeat->text(), QStringLiteral("Repeat"));
    EXPECT_EQ(repeat->width(), 150);
    EXPECT_TRUE(StyleClass::Has(*repeat, QStringLiteral("Destructive")));

    // Changing the game's round count updates the counter with no further call on the input.
    game.SetChordQualityModeRounds(3);
    EXPECT_EQ(input.RoundsText()->text(), QStringLiteral("3/20"));

    int repeats = 0;
    input.SetRepeatCommand([&repeats] { ++repeats; });
    QTest::mouseClick(input.RepeatButton(), Qt::LeftButton);
    EXPECT_EQ(repeats, 1);
    // With an empty command the button does nothing, and clicking it is no error.
    input.SetRepeatCommand({});
    QTest::mouseClick(input.RepeatButton(), Qt::LeftButton);
    EXPECT_EQ(repeats, 1);

    // Without a game the counter shows nothing.
    input.SetGame(nullptr);
    EXPECT_TRUE(input.RoundsText()->text().isEmpty());
}

} // namespace
} // namespace Sorvane
