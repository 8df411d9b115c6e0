/*
 * Drives the settings card inside MainContent through MainContentFixture and its vm, game, driver,
 * content and host, using helpers such as Show, Card, Choose, Click, Settle and Shown. The tests
 * cover the start-up defaults, the choice lists, which control groups each game mode shows and
 * that hidden ones leave no gap. Edits flow from widgets to model, and model changes flow back to
 * the widgets without echoing. Further tests cover random tonic and octave, the degree rules per
 * mode, play and stop, fonts, the option grids, expander state and scrolling when the window is
 * short.
 */
#include "Kit/Expander.h"
#include "Kit/FieldLabel.h"
#include "Kit/Fonts.h"
#include "Kit/Slider.h"
#include "Kit/ToggleSwitch.h"
#include "Models/MusicTheory.h"
#include "Support/PropertyLog.h"
#include "Views/MainContentFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace Sorvane::Testing {
namespace {

using std::chrono_literals::operator""ms;

// Joins, in box order and with spaces, the texts of the boxes the predicate accepts, so a whole
// ticked or enabled set compares as one string; none accepted gives an empty string.
QString Texts(const std::vector<QCheckBox*>& boxes, bool (*which)(const QCheckBox&))
{
    QStringList texts;
    for (const QCheckBox* box : boxes) {
        if (which(*box))
            texts << box->text();
    }
    return texts.join(QLatin1Char(' '));
}
bool Ticked(const QCheckBox& box)
{
    return box.isChecked();
}
bool Enabled(const QCheckBox& box)
{
    return box.isEnabled();
}

// Every test here starts from a card already shown with Show's defaults.
class SettingsCardTest : public MainContentFixture
{
protected:
    void SetUp() override { Show(); }
};

TEST_F(SettingsCardTest, StartsWithTheDefaultsOfTheViewModelAndTheGame)
{
    const auto& c = Card();
    EXPECT_EQ(c.gameMode->currentText(), QStringLiteral("Freeplay"));
    EXPECT_EQ(c.tonic->currentText(), QStringLiteral("C"));
    EXPECT_TRUE(c.tonic->isEnabled());
    EXPECT_FALSE(c.randomTonic->isChecked());
    EXPECT_TRUE(c.playDrone->isChecked());
    EXPECT_EQ(c.volumeText->text(), QStringLiteral("Drone Volume : 100%"));
    EXPECT_EQ(c.volume->value(), 100);
    EXPECT_EQ(c.volume->value(), c.volume->maximum());
    EXPECT_TRUE(c.cadence->isChecked());
    EXPECT_TRUE(c.resolution->isChecked());
    EXPECT_EQ(c.octaveText->text(), QStringLiteral("Octave : 4"));
    EXPECT_EQ(c.octave->value(), 4);
    EXPECT_TRUE(c.octave->isEnabled());
    EXPECT_FALSE(c.randomOctave->isChecked());
    EXPECT_EQ(c.noteCountText->text(), QStringLiteral("Notes in melody : 3"));
    EXPECT_EQ(c.noteGapText->text(), QStringLiteral("Melody Notes Delay (s) : 1"));
    EXPECT_EQ(c.scaleMode->currentText(), QStringLiteral("Ionian (Major Scale)"));
    EXPECT_TRUE(c.selectAll->isChecked());
    EXPECT_EQ(Texts(c.degreeBoxes, Ticked),
        QStringLiteral("1 \u266D2 2 \u266D3 3 4 #4 5 \u266D6 6 \u266D7 7"));
    EXPECT_EQ(Texts(c.degreeBoxes, Enabled), Texts(c.degreeBoxes, Ticked));
    EXPECT_EQ(Texts(c.chordQualityBoxes, Enabled),
        QStringLiteral("Major Minor Diminished Augmented Dominant7 Major7 Minor7"));
    // All seven chord qualities are enabled, but only Major and Minor start ticked.
    EXPECT_EQ(Texts(c.chordQualityBoxes, Ticked), QStringLiteral("Major Minor"));
    EXPECT_FALSE(c.degrees->IsExpanded());
    EXPECT_FALSE(c.chordQualities->IsExpanded());
    EXPECT_TRUE(Shown(*c.play));
    EXPECT_FALSE(Shown(*c.stop));
    EXPECT_EQ(c.resizer->text(), QString()) << "the wide layout's resize button is empty";
}

TEST_F(SettingsCardTest, OffersEveryChoiceByItsDisplayText)
{
    // Commas separate the items because some display texts contain spaces.
    const auto items = [](const ComboBox& combo) {
        QStringList texts;
        for (int i = 0; i < combo.count(); ++i)
            texts << combo.itemText(i);
        return texts.join(QLatin1Char(','));
    };
    EXPECT_EQ(items(*Card().gameMode),
        QStringLiteral("Freeplay,Pocketmode,Interactive,Melody,Diatonics,Chord Quality,Cycle"));
    EXPECT_EQ(items(*Card().tonic),
        QStringLiteral("C,D\u266D,D,E\u266D,E,F,G\u266D,G,A\u266D,A,B\u266D,B"));
    EXPECT_EQ(items(*Card().scaleMode),
        QStringLiteral("Ionian (Major Scale),Dorian,Phrygian,Lydian,Mixolydian,Aeolian (Natural "
                       "Minor),Locrian"));
}

// Which control groups a game mode shows.
struct VisibilityCase
{
    GameMode mode;
    QString modeText;
    // Expected visibility of each group; drone covers both the switch and the volume block, and
    // scale covers both the scale mode field and the degrees expander.
    bool drone;
    bool resolution;
    bool octave;
    bool melody;
    bool scale;
    bool chordQualities;

    friend void PrintTo(const VisibilityCase& c, std::ostream* os)
    {
        *os << c.modeText.toStdString();
    }
};

class SettingsCardVisibilityTest : public SettingsCardTest,
                                   public ::testing::WithParamInterface<VisibilityCase>
{ };

TEST_P(SettingsCardVisibilityTest, ShowsTheControlGroupsOfTheModeChosenInTheComboBox)
{
    const VisibilityCase& c = GetParam();
    // From a mode that shows every group the chosen one may hide, and back from the chord
    // qualities, so each group really changes where it should.
    Choose(*Card().gameMode,
        c.mode == GameMode::Melody ? QStringLiteral("Chord Quality") : QStringLiteral("Melody"));
    Choose(*Card().gameMode, c.modeText);
    EXPECT_EQ(vm.GameMode(), c.mode);

    const auto& p = Card();
    // Always there.
    EXPECT_TRUE(Shown(*p.gameMode));
    EXPECT_TRUE(Shown(*p.tonicRow));
    EXPECT_TRUE(Shown(*p.cadence));
    EXPECT_TRUE(Shown(*p.resizer));
    EXPECT_TRUE(Shown(*p.play));
    // Never on the desktop.
    EXPECT_FALSE(Shown(*p.webText));
    EXPECT_FALSE(Shown(*p.folkDatabase));
    // By mode.
    EXPECT_EQ(Shown(*p.playDrone), c.drone);
    EXPECT_EQ(Shown(*p.volumeBlock), c.drone);
    EXPECT_EQ(Shown(*p.resolution), c.resolution);
    EXPECT_EQ(Shown(*p.octaveBlock), c.octave);
    EXPECT_EQ(Shown(*p.melodyBlock), c.melody);
    EXPECT_EQ(Shown(*p.scaleModeField), c.scale);
    EXPECT_EQ(Shown(*p.degrees), c.scale);
    EXPECT_EQ(Shown(*p.chordQualities), c.chordQualities);
}

// Only Chord Quality hides the drone, octave and scale groups and shows the chord qualities;
// resolution shows only in Interactive and Diatonics, and the melody block only in Melody. Test
// names use ToString(mode) because display texts have spaces.
INSTANTIATE_TEST_SUITE_P(Modes, SettingsCardVisibilityTest,
    ::testing::Values(
        VisibilityCase{GameMode::Freeplay, "Freeplay", true, false, true, false, true, false},
        VisibilityCase{GameMode::Pocketmode, "Pocketmode", true, false, true, false, true, false},
        VisibilityCase{GameMode::Interactive, "Interactive", true, true, true, false, true, false},
        VisibilityCase{GameMode::Melody, "Melody", true, false, true, true, true, false},
        VisibilityCase{GameMode::Diatonics, "Diatonics", true, true, true, false, true, false},
        VisibilityCase{
            GameMode::ChordQuality, "Chord Quality", false, false, false, false, false, true},
        VisibilityCase{GameMode::Cycle, "Cycle", true, false, true, false, true, false}),
    [](const auto& info) { return std::string(ToString(info.param.mode)); });

TEST_F(SettingsCardTest, HiddenControlsTakeNoRoom)
{
    const auto& p = Card();
    Choose(*p.gameMode, QStringLiteral("Chord Quality"));
    // Positions are read only after Settle, once the mode change has been laid out.
    Settle();
    // The cadence switch follows the tonic row directly, the chord qualities the cadence switch.
    const auto top = [&](QWidget* w) { return w->mapTo(content, QPoint(0, 0)).y(); };
    const auto bottom = [&](QWidget* w) { return top(w) + w->height(); };
    // With the drone, octave and scale groups hidden, each remaining widget sits exactly kSpacing
    // below the one before it.
    EXPECT_EQ(top(p.cadence), bottom(p.tonicRow) + SettingsCard::kSpacing);
    EXPECT_EQ(top(p.chordQualities), bottom(p.cadence) + SettingsCard::kSpacing);
    EXPECT_EQ(top(p.play), bottom(p.chordQualities) + SettingsCard::kSpacing);
}

// Edits made on the widgets reach the view model or the game through their setters.
TEST_F(SettingsCardTest, EditsOnTheWidgetsReachTheModel)
{
    const auto& p = Card();

    // The volume slider, dragged to 70 and then to a point between two ticks.
    ScrollTo(*p.volume);
    const auto geometry = Slider::Layout(QSizeF(p.volume->size()));
    // Turns a slider value into a point at mid-height: the x of value 0 plus the value's share of
    // the track, so at(70) is 70% of the way from start to end.
    const auto at = [&](double value) {
        return QPointF(Slider::PositionOf(0, 0, 100, geometry)
                + (geometry.end - geometry.start) * value / 100.0,
            p.volume->height() / 2.0)
            .toPoint();
    };
    // Pressing at the current value of 100 grabs the thumb before dragging it to 70.
    QTest::mousePress(p.volume, Qt::LeftButton, {}, at(100));
    QTest::mouseMove(p.volume, at(70));
    QTest::mouseRelease(p.volume, Qt::LeftButton, {}, at(70));
    EXPECT_EQ(game.DroneVolume(), 70);
    EXPECT_EQ(p.volumeText->text(), QStringLiteral("Drone Volume : 70%"));
    // A click at 33 lands on 30, the nearest tick.
    QTest::mouseClick(p.volume, Qt::LeftButton, {}, at(33));
    EXPECT_EQ(game.DroneVolume(), 30) << "a value between ticks snaps to the nearest";

    // The octave slider by keyboard, the melody sliders by keyboard.
    p.octave->setFocus();
    // Right steps the octave from 4 to 5.
    QTest::keyClick(p.octave, Qt::Key_Right);
    EXPECT_EQ(game.Octave(), 5);
    EXPECT_EQ(p.octaveText->text(), QStringLiteral("Octave : 5"));
    // Melody mode comes first because the note count and gap sliders are shown only there.
    Choose(*p.gameMode, QStringLiteral("Melody"));
    p.noteCount->setFocus();
    // End jumps to the slider's maximum, which is 5 notes.
    QTest::keyClick(p.noteCount, Qt::Key_End);
    EXPECT_EQ(vm.MelodyNoteCount(), 5);
    EXPECT_EQ(p.noteCountText->text(), QStringLiteral("Notes in melody : 5"));
    p.noteGap->setFocus();
    // Right steps the gap from 1 to 2 seconds.
    QTest::keyClick(p.noteGap, Qt::Key_Right);
    EXPECT_EQ(vm.MelodyNoteGap(), 2);
    EXPECT_EQ(p.noteGapText->text(), QStringLiteral("Melody Notes Delay (s) : 2"));

    // The combo boxes.
    Choose(*p.tonic, QStringLiteral("E\u266D"));
    EXPECT_EQ(game.Tonic(), Key::Eflat);
    Choose(*p.scaleMode, QStringLiteral("Dorian"));
    EXPECT_EQ(game.ScaleMode(), ScaleMode::Dorian);

    // The switches.
    Choose(*p.gameMode, QStringLiteral("Interactive"));
    Click(*p.playDrone);
    EXPECT_FALSE(vm.PlayDrone());
    Click(*p.cadence);
    EXPECT_FALSE(vm.PlayCadenceOnKeyChange());
    Click(*p.resolution);
    EXPECT_FALSE(vm.ResolveAfterRound());
    Click(*p.randomOctave);
    EXPECT_TRUE(vm.UseRandomOctave());

    // The option check boxes.
    p.degrees->SetExpanded(true);
    p.chordQualities->SetExpanded(true);
    Settle();
    // Box 0 is degree "1", ticked by default, so this click unticks it.
    Click(*p.degreeBoxes[0]);
    EXPECT_FALSE((*vm.Degrees())[0]->IsSelected());
    // Chord Quality mode is needed to show the quality boxes; box 4, Dominant7, starts unticked
    // and box 0, Major, starts ticked.
    Choose(*p.gameMode, QStringLiteral("Chord Quality"));
    Settle();
    Click(*p.chordQualityBoxes[4]);
    EXPECT_TRUE((*vm.ChordQualities())[4]->IsSelected());
    Click(*p.chordQualityBoxes[0]);
    EXPECT_FALSE((*vm.ChordQualities())[0]->IsSelected());
}

// Changes made in the model move the widgets, and nothing the widgets do in return writes back.
TEST_F(SettingsCardTest, ChangesInTheModelMoveTheWidgetsWithoutWritingBack)
{
    const auto& p = Card();
    Testing::PropertyLog gameChanges;
    gameChanges.Watch(game, {}, Testing::PropertyLog::Kinds::ChangedOnly);
    Testing::PropertyLog viewModelChanges;
    viewModelChanges.Watch(vm, {}, Testing::PropertyLog::Kinds::ChangedOnly);

    game.SetDroneVolume(40);
    game.SetOctave(2);
    game.SetTonic(Key::Bflat);
    game.SetScaleMode(ScaleMode::Lydian);
    vm.SetGameMode(GameMode::Melody);
    vm.SetMelodyNoteCount(4);
    vm.SetMelodyNoteGap(3);
    vm.SetPlayDrone(false);
    vm.SetShouldSelectAllDegrees(false);

    EXPECT_EQ(p.volume->value(), 40);
    EXPECT_EQ(p.volumeText->text(), QStringLiteral("Drone Volume : 40%"));
    EXPECT_EQ(p.octave->value(), 2);
    EXPECT_EQ(p.octaveText->text(), QStringLiteral("Octave : 2"));
    EXPECT_EQ(p.tonic->currentText(), QStringLiteral("B\u266D"));
    EXPECT_EQ(p.scaleMode->currentText(), QStringLiteral("Lydian"));
    EXPECT_EQ(p.gameMode->currentText(), QStringLiteral("Melody"));
    EXPECT_EQ(p.noteCount->value(), 4);
    EXPECT_EQ(p.noteGap->value(), 3);
    EXPECT_FALSE(p.playDrone->isChecked());
    EXPECT_FALSE(p.selectAll->isChecked());
    // One change each means the widgets, once updated, caused no further change on the model.
    EXPECT_EQ(gameChanges.ChangedCount("DroneVolume"), 1);
    EXPECT_EQ(gameChanges.ChangedCount("Octave"), 1);
    EXPECT_EQ(gameChanges.ChangedCount("Tonic"), 1);
    EXPECT_EQ(viewModelChanges.ChangedCount("GameMode"), 1);
}

TEST_F(SettingsCardTest, RandomTonicDisablesTheTonicBoxWhichStillFollowsTheGame)
{
    const auto& p = Card();
    Click(*p.randomTonic);
    EXPECT_TRUE(vm.UseRandomTonic());
    EXPECT_FALSE(p.tonic->isEnabled());
    // The item data holds the Key's integer value, so the shown item matches whatever tonic the
    // game drew.
    EXPECT_EQ(p.tonic->currentData().toInt(), static_cast<int>(game.Tonic()))
        << "the tonic drawn at random is shown";
    game.SetTonic(Key::Gflat);
    EXPECT_EQ(p.tonic->currentText(), QStringLiteral("G\u266D"));

    Click(*p.randomOctave);
    EXPECT_FALSE(p.octave->isEnabled());
    game.SetOctave(3);
    EXPECT_EQ(p.octave->value(), 3);

    // Turning random tonic off again enables the box once more.
    Click(*p.randomTonic);
    EXPECT_TRUE(p.tonic->isEnabled());
}

// The degree rules of the view model, seen through the check boxes.
TEST_F(SettingsCardTest, DegreesOutsideTheScaleShowDisabledAndUntickedInMelodyAndDiatonics)
{
    const auto& p = Card();
    p.degrees->SetExpanded(true);
    Choose(*p.gameMode, QStringLiteral("Melody"));
    // In Melody only the seven degrees of the major scale are enabled and ticked.
    EXPECT_EQ(Texts(p.degreeBoxes, Enabled), QStringLiteral("1 2 3 4 5 6 7"));
    EXPECT_EQ(Texts(p.degreeBoxes, Ticked), QStringLiteral("1 2 3 4 5 6 7"));

    Choose(*p.gameMode, QStringLiteral("Diatonics"));
    Choose(*p.scaleMode, QStringLiteral("Dorian"));
    // In Diatonics with Dorian, flat 3 and flat 7 take the places of 3 and 7.
    EXPECT_EQ(Texts(p.degreeBoxes, Enabled), QStringLiteral("1 2 \u266D3 4 5 6 \u266D7"));
    EXPECT_EQ(Texts(p.degreeBoxes, Ticked), Texts(p.degreeBoxes, Enabled));

    // Unticking two enabled boxes, then "Select All" ticks every enabled one again, and only those.
    Click(*p.degreeBoxes[2]);
    Click(*p.degreeBoxes[7]);
    EXPECT_EQ(Texts(p.degreeBoxes, Ticked), QStringLiteral("1 \u266D3 4 6 \u266D7"));
    Click(*p.selectAll);
    EXPECT_FALSE(p.selectAll->isChecked());
    EXPECT_EQ(Texts(p.degreeBoxes, Ticked), Texts(p.degreeBoxes, Enabled));

    // Back in a free mode every box is enabled again, the selection kept.
    Choose(*p.gameMode, QStringLiteral("Freeplay"));
    // Freeplay enables all twelve again, and the ticked set is still the Dorian one left by Select
    // All.
    EXPECT_EQ(Texts(p.degreeBoxes, Enabled),
        QStringLiteral("1 \u266D2 2 \u266D3 3 4 #4 5 \u266D6 6 \u266D7 7"));
    EXPECT_EQ(Texts(p.degreeBoxes, Ticked), QStringLiteral("1 2 \u266D3 4 5 6 \u266D7"));
}

TEST_F(SettingsCardTest, PlayAndStopRunTheGameAndSwapAsItPlays)
{
    const auto& p = Card();
    Testing::PropertyLog gameChanges;
    gameChanges.Watch(game, {}, Testing::PropertyLog::Kinds::ChangedOnly);
    Click(*p.play);
    EXPECT_TRUE(game.IsPlaying());
    EXPECT_FALSE(Shown(*p.play));
    EXPECT_TRUE(Shown(*p.stop));
    // Three seconds of virtual time give the game time to make calls on the recording driver.
    AdvanceMs(3000);
    EXPECT_FALSE(driver.Calls().empty()) << "the game sounds";

    Click(*p.stop);
    EXPECT_FALSE(game.IsPlaying());
    EXPECT_TRUE(Shown(*p.play));
    EXPECT_FALSE(Shown(*p.stop));
    // After Stop no key is left sounding on the driver.
    EXPECT_TRUE(driver.SoundingKeys().empty());
    // Two IsPlaying changes: once on at Play, once off at Stop.
    EXPECT_EQ(gameChanges.ChangedCount("IsPlaying"), 2);
}

TEST_F(SettingsCardTest, NoteNamesAndOptionLabelsUseTheNoteFontFamilies)
{
    const QStringList noto = Fonts::NotoSansFamilies();
    EXPECT_EQ(Card().tonic->font().families(), noto);
    // The popup list has its own view, so its font is checked separately while it is open.
    Card().tonic->showPopup();
    EXPECT_EQ(Card().tonic->view()->font().families(), noto);
    Card().tonic->hidePopup();
    for (const QCheckBox* box : Card().degreeBoxes)
        EXPECT_EQ(box->font().families(), noto) << box->text().toStdString();
    for (const QCheckBox* box : Card().chordQualityBoxes)
        EXPECT_EQ(box->font().families(), noto) << box->text().toStdString();
    // The ♭2 box's font must come out at 20 pixels.
    EXPECT_EQ(QFontInfo(Card().degreeBoxes[1]->font()).pixelSize(), 20);
}

TEST_F(SettingsCardTest, TheOptionsLieInSquareGridsWithAnEmptyRowKeptForTwelve)
{
    // Counts the distinct y positions among the boxes, that is, their rows.
    const auto rows = [](const std::vector<QCheckBox*>& boxes) {
        QList<int> tops;
        for (const QCheckBox* box : boxes) {
            if (!tops.contains(box->y()))
                tops << box->y();
        }
        return tops.size();
    };
    const auto& p = Card();
    p.degrees->SetExpanded(true);
    p.chordQualities->SetExpanded(true);
    Choose(*p.gameMode, QStringLiteral("Chord Quality"));
    Settle();
    // Twelve degrees: four columns, three rows of boxes and room for a fourth.
    EXPECT_EQ(p.degreeBoxes[4]->x(), p.degreeBoxes[0]->x());
    EXPECT_EQ(p.degreeBoxes[3]->y(), p.degreeBoxes[0]->y());
    EXPECT_EQ(rows(p.degreeBoxes), 3);
    const int rowHeight = p.degreeBoxes[4]->y() - p.degreeBoxes[0]->y();
    // The grid's parent must be tall enough for four rows measured from the first box's top, with
    // 2 pixels of slack.
    EXPECT_GE(p.degreeBoxes[0]->parentWidget()->height(),
        p.degreeBoxes[0]->mapTo(p.degreeBoxes[0]->parentWidget(), QPoint(0, 0)).y() - 2
            + 4 * rowHeight);
    // Seven qualities: three columns and three rows.
    EXPECT_EQ(p.chordQualityBoxes[3]->x(), p.chordQualityBoxes[0]->x());
    EXPECT_EQ(p.chordQualityBoxes[6]->x(), p.chordQualityBoxes[0]->x());
    EXPECT_EQ(p.chordQualityBoxes[2]->y(), p.chordQualityBoxes[0]->y());
    EXPECT_EQ(rows(p.chordQualityBoxes), 3);
    // Columns equally wide.
    EXPECT_NEAR(p.chordQualityBoxes[1]->x() - p.chordQualityBoxes[0]->x(),
        p.chordQualityBoxes[2]->x() - p.chordQualityBoxes[1]->x(), 1);
}

TEST_F(SettingsCardTest, TheExpandersKeepTheirStateAcrossModes)
{
    const auto& p = Card();
    // Clicking the header opens the degrees expander.
    Click(p.degrees->HeaderButton());
    EXPECT_TRUE(p.degrees->IsExpanded());
    // Chord Quality hides the degrees expander and Cycle shows it again, still open; the chord
    // qualities expander, never opened, stays closed.
    Choose(*p.gameMode, QStringLiteral("Chord Quality"));
    Choose(*p.gameMode, QStringLiteral("Cycle"));
    EXPECT_TRUE(p.degrees->IsExpanded());
    EXPECT_TRUE(Shown(*p.degreeBoxes[0]));
    EXPECT_FALSE(p.chordQualities->IsExpanded());
}

// Nothing on the card is out of reach when the window is too short for it.
class SettingsCardScrollTest : public MainContentFixture,
                               public ::testing::WithParamInterface<MainContent::Layout>
{ };

TEST_P(SettingsCardScrollTest, TheCardsContentScrollsWhenTheWindowIsTooShort)
{
    // Each size is too short for the card in that arrangement: 1000 by 420 for Wide, 480 by 900
    // for Narrow.
    Show(GetParam(), GetParam() == MainContent::Layout::Wide ? QSize(1000, 420) : QSize(480, 900));
    auto& card = content->Card();
    QScrollBar& bar = *card.Scroller().verticalScrollBar();
    EXPECT_TRUE(bar.isVisible());
    EXPECT_GT(bar.maximum(), 0);
    // The card stays within the host's height and scrolls instead of growing past it.
    EXPECT_LE(card.geometry().bottom(), host.height());

    QPushButton& play = *card.Controls().play;
    // True only when the play button's whole rectangle lies inside the scroller's viewport.
    const auto inView = [&] {
        const QRect area = card.Scroller().viewport()->rect();
        return area.contains(
            QRect(play.mapTo(card.Scroller().viewport(), QPoint(0, 0)), play.size()));
    };
    // At the top the play button is out of view; scrolled to the maximum it is in view, and
    // clicking it starts the game.
    EXPECT_FALSE(inView());
    bar.setValue(bar.maximum());
    EXPECT_TRUE(inView());
    QTest::mouseClick(&play, Qt::LeftButton);
    EXPECT_TRUE(game.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Layouts, SettingsCardScrollTest,
    ::testing::Values(MainContent::Layout::Wide, MainContent::Layout::Narrow),
    [](const auto& info) {
        // Names each instance after its layout.
        return std::string(info.param == MainContent::Layout::Wide ? "Wide" : "Narrow");
    });

} // namespace
} // namespace Sorvane::Testing
