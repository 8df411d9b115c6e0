/*
 * Drives the CircleOfFifths widget with real mouse, touch, hover, leave and visibility events. It
 * checks what the widget sounds on the recording audio driver, the answers it reports through
 * UserResponseChanged, the scene it rebuilds and the pixels it paints. The main fixture shows a
 * 400 × 300 circle (R = 150) over twelve degree options. The recording driver is installed for the
 * fixture's lifetime, and the rotation animation runs on a fake clock, so a turn advances only
 * when a test moves the clock and calls Tick. The paint fixture compares 380 × 380 renders with a
 * fresh drawing of the scene's elements and with Qt's repaint regions, and a last fixture plays
 * one interactive round of a bound game on virtual time.
 */
#include "Controls/CircleOfFifths.h"
#include "Kit/Binding.h"
#include "Kit/FrameAnimation.h"
#include "Kit/Theme.h"
#include "Models/CircleIndexResponse.h"
#include "Models/MusicTheory.h"
#include "Models/SharedAudioDriver.h"
#include "Support/FakeAnimationClock.h"
#include "Support/RecordingAudioDriver.h"
#include "Support/ScoredGameFixture.h"
#include "Support/Screenshots.h"
#include "ViewModels/GameAccessors.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QRegion>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace Sorvane {
namespace {

using Kind = CircleOfFifthsScene::Kind;
using Items = GameInputControl<std::string>::ItemList;

// Segment i's middle lies at i × π / 6 radians, clockwise from the top.
constexpr double kPi = std::numbers::pi;

// One selectable item per chromatic degree, in the order ChromaticDegrees lists them. The cases
// treat item i as segment i's option, item 8 being "♭6".
std::shared_ptr<Items> MakeDegreeOptions()
{
    auto items = std::make_shared<Items>();
    // Each label is copied into a std::string, since the items hold their own.
    for (const auto label : MusicTheory::ChromaticDegrees) {
        auto item = std::make_shared<MultiSelectableItem<std::string>>();
        item->SetLabel(std::string(label));
        items->push_back(std::move(item));
    }
    return items;
}

// Only the circle's own response type yields an index; a null pointer or another response type
// gives none, which the cases read as a withdrawal.
std::optional<int> IndexOf(const ModeResponsePtr& response)
{
    if (const auto* circle = dynamic_cast<const CircleIndexResponse*>(response.get()))
        return circle->Index();
    return std::nullopt;
}

// The driver's calls as "PlayNote 67 | ReleaseNote 67".
std::string Sounds(const Testing::RecordingAudioDriver& driver)
{
    // Calls are joined by " | ", and each call's keys follow its operation name, separated by
    // spaces.
    std::string trace;
    for (const auto& call : driver.Calls()) {
        if (!trace.empty())
            trace += " | ";
        trace += call.operation;
        for (const auto key : call.keys)
            trace += " " + std::to_string(key);
    }
    return trace;
}

// Draws the widget over the program's dark background and saves it for review.
void SaveOnBackground(QWidget& widget, const QString& name, qreal ratio)
{
    // The image is the widget's size times the ratio in device pixels; setting its ratio makes
    // render draw in logical coordinates at that resolution.
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(0x0A, 0x0A, 0x0A));
    // DrawChildren without DrawWindowBackground, so the dark fill shows wherever the widget paints
    // nothing.
    widget.render(&image, {}, {}, QWidget::DrawChildren);
    image.save(Testing::ScreenshotDirectory() + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// A shown 400 × 300 circle over the view model's twelve degree options, sounding into the
// recording driver, with every answer it reports kept in order.
class CircleOfFifthsTest : public ::testing::Test
{
protected:
    // Builds the circle at 400 × 300, attaches options, clock and recorder, and shows it, so every
    // case starts with a laid-out widget.
    CircleOfFifthsTest()
    {
        circle.resize(400, 300);
        circle.SetIncludedMultiSelectable(options);
        // Set before the circle is shown, so no turn ever runs on real time.
        circle.RotationAnimation().SetClock(clock);
        // Each emission appends one entry, so the number of entries counts emissions, and a set
        // that emits nothing leaves answers unchanged.
        QObject::connect(&circle, &GameInputControlBase::UserResponseChanged,
            [this](ModeResponsePtr response) { answers.push_back(IndexOf(response)); });
        circle.show();
    }

    // The middle of a segment's body, at the circle's current size.
    QPoint SegmentMiddle(int segment) const
    {
        // The widget's whole rect, so the point matches the drawing only while the contents
        // margins are zero; at 400 × 300 it lies 0.875 × 150 = 131.25 from (200, 150).
        const QRectF bounds = circle.rect();
        return CircleOfFifths::PointOnCircle(
            bounds.center(), segment * kPi / 6, 0.875 * CircleOfFifthsScene::RadiusOf(bounds))
            .toPoint();
    }

    // A press with no modifiers at the middle of a segment's body.
    void Press(int segment, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(&circle, button, {}, SegmentMiddle(segment));
    }
    void Release(int segment, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(&circle, button, {}, SegmentMiddle(segment));
    }

    // Sets everything a press's sound depends on, in one call.
    void Configure(GameMode mode, ScaleMode scaleMode, Key tonic, int octave)
    {
        circle.SetGameMode(mode);
        circle.SetScaleMode(scaleMode);
        circle.SetTonic(tonic);
        circle.SetOctave(octave);
    }

    // A body carries a fill only while its segment is pressed or revealed.
    bool Filled(int segment) const
    {
        return circle.Scene().Find(Kind::SegmentBody, segment)->fill.has_value();
    }

    // Records every call the circle makes and which keys are still sounding.
    Testing::RecordingAudioDriver driver;
    // Installs the recording driver as the shared one until the fixture is destroyed; it is
    // declared after the driver, so it ends first.
    SharedAudioDriver::Scope installedDriver{driver};
    // Virtual time for the rotation animation; the cases move it by hand.
    Testing::FakeAnimationClock clock;
    // Held by shared pointer, so the cases can deselect items after the circle has them.
    std::shared_ptr<Items> options = MakeDegreeOptions();
    // Declared after the driver scope, clock and options, so it is destroyed before all three.
    CircleOfFifths circle;
    // Each reported UserResponse: its index, or none.
    std::vector<std::optional<int>> answers;
};

// One press and release: the mode settings, the button and segment, the expected driver trace, and
// the expected reported indices.
struct PressCase
{
    const char* what;
    GameMode mode;
    ScaleMode scaleMode;
    Key tonic;
    int octave;
    Qt::MouseButton button;
    int segment;
    // The whole driver trace in the form Sounds makes; empty when nothing sounds.
    std::string sounds;
    // Empty when the button must not answer at all.
    std::vector<std::optional<int>> answers;

    friend void PrintTo(const PressCase& c, std::ostream* os) { *os << c.what; }
};

class CircleOfFifthsPressTest : public CircleOfFifthsTest,
                                public ::testing::WithParamInterface<PressCase>
{ };

TEST_P(CircleOfFifthsPressTest, SoundsWhileHeldAnswersWithTheLeftButtonAndWithdrawsOnRelease)
{
    const auto& c = GetParam();
    Configure(c.mode, c.scaleMode, c.tonic, c.octave);

    // The press alone must mark the segment pressed and fill it.
    Press(c.segment, c.button);
    EXPECT_EQ(circle.PressedSegment(), c.segment);
    EXPECT_TRUE(Filled(c.segment));
    // Only the left button answers; the right and middle buttons sound without touching
    // UserResponse.
    if (c.button == Qt::LeftButton)
        EXPECT_EQ(IndexOf(circle.UserResponse()), c.segment);
    else
        EXPECT_EQ(circle.UserResponse(), nullptr);

    // The release must end the sound, withdraw any answer and clear both the press and the fill.
    Release(c.segment, c.button);
    EXPECT_EQ(Sounds(driver), c.sounds);
    EXPECT_TRUE(driver.SoundingKeys().empty());
    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(circle.UserResponse(), nullptr);
    EXPECT_FALSE(circle.PressedSegment());
    EXPECT_FALSE(Filled(c.segment));
}

// Keys count fifths from C (C 0, G 1 … E♭ 9 … F 11), and octave 4 starts at MIDI 60, 3 at 48, 5 at
// 72. E♭ at octave 3, segment 7: 7 × (9 + 7) mod 12 = 4 semitones (E), in the octave starting on
// E♭ (51), gives 52. Triad notes are folded into the tonic's octave, so C's fifth chord is G 67, B
// 71, D 62, and D Dorian's flat third is F 65, A 69, C 72.
INSTANTIATE_TEST_SUITE_P(Modes, CircleOfFifthsPressTest,
    ::testing::Values(
        PressCase{"Freeplay: the fifth as a note", GameMode::Freeplay, ScaleMode::Ionian, Key::C, 4,
            Qt::LeftButton, 1, "PlayNote 67 | ReleaseNote 67", {1, std::nullopt}},
        PressCase{"Interactive in E flat, octave 3: the flat second is E", GameMode::Interactive,
            ScaleMode::Ionian, Key::Eflat, 3, Qt::LeftButton, 7, "PlayNote 52 | ReleaseNote 52",
            {7, std::nullopt}},
        PressCase{"Pocketmode in B: the fourth lies above the tonic", GameMode::Pocketmode,
            ScaleMode::Ionian, Key::B, 4, Qt::LeftButton, 11, "PlayNote 76 | ReleaseNote 76",
            {11, std::nullopt}},
        PressCase{"Melody, right button: sounds and does not answer", GameMode::Melody,
            ScaleMode::Ionian, Key::C, 5, Qt::RightButton, 3, "PlayNote 81 | ReleaseNote 81", {}},
        PressCase{"Diatonics Ionian: the fifth as its triad", GameMode::Diatonics,
            ScaleMode::Ionian, Key::C, 4, Qt::LeftButton, 1,
            "PlayChord 67 71 62 | ReleaseChord 67 71 62", {1, std::nullopt}},
        PressCase{"Diatonics Dorian in D: the flat third is major", GameMode::Diatonics,
            ScaleMode::Dorian, Key::D, 4, Qt::LeftButton, 9,
            "PlayChord 65 69 72 | ReleaseChord 65 69 72", {9, std::nullopt}},
        PressCase{"Diatonics Ionian: the flat sixth answers and sounds nothing",
            GameMode::Diatonics, ScaleMode::Ionian, Key::C, 4, Qt::LeftButton, 8, "",
            {8, std::nullopt}},
        PressCase{"Diatonics, middle button: the triad without an answer", GameMode::Diatonics,
            ScaleMode::Ionian, Key::C, 4, Qt::MiddleButton, 11,
            "PlayChord 65 69 60 | ReleaseChord 65 69 60", {}}));

// For every tonic and segment, one click must sound one note and report exactly one answer and its
// withdrawal.
TEST_F(CircleOfFifthsTest, EverySegmentOfEveryTonicAnswersItsIndexAndSoundsItsNote)
{
    // The tonic changes inside the loop, but a turn moves only the note ring, so the presses
    // always land on the same bodies.
    circle.SetOctave(4);
    for (const Key tonic : kAllKeys) {
        circle.SetTonic(tonic);
        // Keys are numbered by fifths from C, so the note i fifths above the tonic is
        // 7 (tonic + i) semitones above C, folded into the octave that starts on the tonic.
        const int tonicSemitone = 7 * static_cast<int>(tonic) % 12;
        // tonicSemitone is the tonic's pitch class; for C it is 0, for E♭ (9) 63 mod 12 = 3.
        for (int i = 0; i < 12; ++i) {
            driver.Clear();
            answers.clear();
            Press(i);
            Release(i);
            // The pitch class of the note i fifths above the tonic.
            const int semitone = 7 * (static_cast<int>(tonic) + i) % 12;
            // Tonic B (5), segment 11: tonicSemitone 11, semitone 7 × 16 mod 12 = 4, so key = 60 +
            // 11 + (4 − 11 + 12) mod 12 = 76.
            const int key = 60 + tonicSemitone + (semitone - tonicSemitone + 12) % 12;
            EXPECT_EQ(Sounds(driver),
                "PlayNote " + std::to_string(key) + " | ReleaseNote " + std::to_string(key))
                << ToString(tonic) << " " << i;
            EXPECT_EQ(answers, (std::vector<std::optional<int>>{i, std::nullopt}))
                << ToString(tonic) << " " << i;
        }
    }
}

// Each press reports a new response object, so two identical answers in a row are still two
// changes.
TEST_F(CircleOfFifthsTest, TwoPressesOnTheSameSegmentAreTwoAnswers)
{
    std::vector<ModeResponsePtr> objects;
    QObject::connect(&circle, &GameInputControlBase::UserResponseChanged,
        [&](ModeResponsePtr response) { objects.push_back(response); });
    Press(5);
    Release(5);
    Press(5);
    Release(5);
    // Press, release, press, release: four emissions.
    ASSERT_EQ(objects.size(), 4U);
    // Entries 0 and 2 hold the same index, 5, yet must be different objects.
    EXPECT_NE(objects[0], objects[2]);
    EXPECT_EQ(answers, (std::vector<std::optional<int>>{5, std::nullopt, 5, std::nullopt}));
}

// A segment held in Freeplay or Diatonics, and the trace its press and release must make.
struct HeldChangeCase
{
    const char* what;
    GameMode mode;
    int segment;
    // A note or a triad, as the mode plays it.
    std::string sounds;

    friend void PrintTo(const HeldChangeCase& c, std::ostream* os) { *os << c.what; }
};

class CircleOfFifthsHeldChangeTest : public CircleOfFifthsTest,
                                     public ::testing::WithParamInterface<HeldChangeCase>
{ };

// The release must silence exactly the keys the press sounded, not keys worked out again from the
// settings as they are at release time.
TEST_P(CircleOfFifthsHeldChangeTest, TheReleaseSilencesWhatThePressSounded)
{
    const auto& c = GetParam();
    Configure(c.mode, ScaleMode::Ionian, Key::C, 4);
    Press(c.segment);
    // Everything the sound depends on changes while the segment is held.
    circle.SetTonic(Key::A);
    circle.SetOctave(5);
    circle.SetScaleMode(ScaleMode::Phrygian);
    // Tonic A, octave 5 and Phrygian would all give other keys; the trace must still release what
    // was pressed.
    Release(c.segment);
    // C4, segment 2: a note D 62, or the triad D 62, F 65, A 69.
    EXPECT_EQ(Sounds(driver), c.sounds);
    EXPECT_TRUE(driver.SoundingKeys().empty());

    // And the mode itself.
    driver.Clear();
    Press(c.segment);
    // Switches between a note-playing and a triad-playing mode while the segment is held.
    circle.SetGameMode(c.mode == GameMode::Diatonics ? GameMode::Freeplay : GameMode::Diatonics);
    Release(c.segment);
    // The trace is printed only to help if keys are left sounding.
    EXPECT_TRUE(driver.SoundingKeys().empty()) << Sounds(driver);
}

INSTANTIATE_TEST_SUITE_P(Changes, CircleOfFifthsHeldChangeTest,
    ::testing::Values(
        HeldChangeCase{"a note", GameMode::Freeplay, 2, "PlayNote 62 | ReleaseNote 62"},
        HeldChangeCase{
            "a triad", GameMode::Diatonics, 2, "PlayChord 62 65 69 | ReleaseChord 62 65 69"}));

// A second press on another segment must release the first note before playing its own, and move
// the press.
TEST_F(CircleOfFifthsTest, ASecondPressWhileOneIsHeldSilencesTheFirst)
{
    Configure(GameMode::Freeplay, ScaleMode::Ionian, Key::C, 4);
    // Sounds G 67 and answers 1.
    Press(1, Qt::LeftButton);
    // The right button goes down too, over another segment; the left one is still down, so it
    // answers as well.
    Press(3, Qt::RightButton);
    // Only one segment can be pressed; segment 1 loses its fill.
    EXPECT_EQ(circle.PressedSegment(), 3);
    EXPECT_FALSE(Filled(1));
    // Two releases follow, yet the trace below holds one ReleaseNote 69 and the answers one
    // withdrawal.
    Release(3, Qt::RightButton);
    Release(3, Qt::LeftButton);

    // 67 is released before 69 starts, so at most one note sounds at a time.
    EXPECT_EQ(Sounds(driver), "PlayNote 67 | ReleaseNote 67 | PlayNote 69 | ReleaseNote 69");
    EXPECT_TRUE(driver.SoundingKeys().empty());
    EXPECT_EQ(answers, (std::vector<std::optional<int>>{1, 3, std::nullopt}));
}

// SetUserResponse emits too, so answers is cleared to count only what the release reports.
TEST_F(CircleOfFifthsTest, AReleaseWithNothingPressedStillWithdrawsTheAnswer)
{
    circle.SetUserResponse(CircleIndexResponse::Create(6));
    answers.clear();
    // (5, 5) lies outside the circle, and nothing is pressed.
    QTest::mouseRelease(&circle, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(answers, std::vector<std::optional<int>>{std::nullopt});
    EXPECT_TRUE(driver.Calls().empty());
}

// The centre disc runs the repeat command for any button, in any mode, even where the scene draws
// no icon.
TEST_F(CircleOfFifthsTest, TheCentreRunsRepeatInEveryModeWithAnyButtonAndNothingElse)
{
    int repeats = 0;
    circle.SetRepeatCommand([&] { ++repeats; });
    // Freeplay and Cycle draw no icon, yet the disc still runs the command.
    for (const GameMode mode : {GameMode::Freeplay, GameMode::Interactive, GameMode::Cycle}) {
        circle.SetGameMode(mode);
        for (const auto button : {Qt::LeftButton, Qt::RightButton}) {
            // (200, 125) is 25 from the centre, inside the disc.
            QTest::mousePress(&circle, button, {}, QPoint(200, 125));
            QTest::mouseRelease(&circle, button, {}, QPoint(200, 125));
        }
    }
    // 3 modes × 2 buttons.
    EXPECT_EQ(repeats, 6);
    EXPECT_TRUE(driver.Calls().empty());
    EXPECT_TRUE(answers.empty());

    // With no command the centre does nothing at all.
    circle.SetRepeatCommand(nullptr);
    // No expectation follows: the click only has to go through with a null command.
    QTest::mouseClick(&circle, Qt::LeftButton, {}, QPoint(200, 150));
}

// A press outside the segment band neither presses nor repeats, but its release still withdraws a
// standing answer.
TEST_F(CircleOfFifthsTest, APressBetweenTheRingsDoesNothingButItsReleaseArrives)
{
    int repeats = 0;
    circle.SetRepeatCommand([&] { ++repeats; });
    circle.SetUserResponse(CircleIndexResponse::Create(6));
    answers.clear();
    // The note ring at radius 100, the gap round the disc at 40, and a corner outside the circle.
    for (const QPoint point : {QPoint(200, 50), QPoint(200, 110), QPoint(10, 10)}) {
        QTest::mousePress(&circle, Qt::LeftButton, {}, point);
        EXPECT_FALSE(circle.PressedSegment());
        QTest::mouseRelease(&circle, Qt::LeftButton, {}, point);
    }
    EXPECT_EQ(repeats, 0);
    EXPECT_TRUE(driver.Calls().empty());
    // The first release withdrew the answer; the others found none to withdraw.
    EXPECT_EQ(answers, std::vector<std::optional<int>>{std::nullopt});
}

// The hover band follows the segment under the pointer and stays put off the band; the centre's
// mark is kept while the pointer is over a segment.
TEST_F(CircleOfFifthsTest, HoverMarksTheRimAndTheCentreUntilThePointerLeaves)
{
    // Lists the segments that have a hover band in the current scene.
    const auto hoverBands = [this] {
        std::vector<int> segments;
        for (const auto& element : circle.Scene().Elements()) {
            if (element.kind == Kind::HoverArc)
                segments.push_back(element.segment);
        }
        return segments;
    };
    // A questioning mode, so the scene draws the repeat icon whose fill shows the centre's hover.
    circle.SetGameMode(GameMode::Interactive);
    QTest::mouseMove(&circle, SegmentMiddle(2));
    EXPECT_EQ(hoverBands(), std::vector<int>{2});
    QTest::mouseMove(&circle, SegmentMiddle(4));
    EXPECT_EQ(hoverBands(), std::vector<int>{4});

    // Into the note ring: the band stays where it was.
    QTest::mouseMove(&circle, QPoint(200, 50));
    // The note ring is not a segment target, so the hover is not cleared.
    EXPECT_EQ(circle.HoveredSegment(), 4);

    // (200, 140) is 10 from the centre, on the disc.
    QTest::mouseMove(&circle, QPoint(200, 140));
    EXPECT_TRUE(circle.RepeatHovered());
    EXPECT_EQ(circle.Scene().Find(Kind::RepeatIcon, -1)->fill, QColor(0x7F, 0xFF, 0xD4));
    // Back over a segment the centre keeps its mark; between the rings it loses it.
    QTest::mouseMove(&circle, SegmentMiddle(0));
    // Over segment 0 the hover band moves there, but the centre keeps its mark.
    EXPECT_TRUE(circle.RepeatHovered());
    // The gap round the disc, 40 from the centre.
    QTest::mouseMove(&circle, QPoint(200, 110));
    EXPECT_FALSE(circle.RepeatHovered());
    EXPECT_EQ(circle.HoveredSegment(), 0);

    // Over the disc again, so the Leave below has both marks to clear.
    QTest::mouseMove(&circle, QPoint(200, 140));
    // A Leave, as when the pointer exits the widget, clears both marks.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&circle, &leave);
    EXPECT_FALSE(circle.HoveredSegment());
    EXPECT_FALSE(circle.RepeatHovered());
    EXPECT_TRUE(hoverBands().empty());
    EXPECT_TRUE(driver.Calls().empty());
}

// A touch behaves like a left-button press and release, but its moves neither hover nor move the
// press.
TEST_F(CircleOfFifthsTest, ATouchAnswersAsTheLeftButtonAndNeverHovers)
{
    // Static, so the device is created once and reused if the case runs again.
    static QPointingDevice* touchscreen = QTest::createTouchDevice();
    circle.SetOctave(4);
    QTest::touchEvent(&circle, touchscreen).press(0, SegmentMiddle(5));
    // Moving the touch onto segment 6 leaves both the press and the hover alone.
    QTest::touchEvent(&circle, touchscreen).move(0, SegmentMiddle(6));
    EXPECT_FALSE(circle.HoveredSegment());
    // The release over segment 6 still ends segment 5's note.
    QTest::touchEvent(&circle, touchscreen).release(0, SegmentMiddle(6));

    // Segment 5 at C4 is B, 71.
    EXPECT_EQ(Sounds(driver), "PlayNote 71 | ReleaseNote 71");
    EXPECT_EQ(answers, (std::vector<std::optional<int>>{5, std::nullopt}));
}

// Losing visibility or being disabled while held must release the note and clear the press, with
// no release event.
TEST_F(CircleOfFifthsTest, HidingOrDisablingAHeldCircleSilencesIt)
{
    circle.SetOctave(4);
    Press(0);
    // Hiding also withdraws the answer the press gave.
    circle.hide();
    EXPECT_EQ(Sounds(driver), "PlayNote 60 | ReleaseNote 60");
    EXPECT_EQ(answers, (std::vector<std::optional<int>>{0, std::nullopt}));
    EXPECT_FALSE(circle.PressedSegment());

    // Shown again, the circle must take new presses.
    circle.show();
    driver.Clear();
    Press(1);
    // Disabling releases G 67 in the same way.
    circle.setEnabled(false);
    EXPECT_EQ(Sounds(driver), "PlayNote 67 | ReleaseNote 67");
    EXPECT_FALSE(circle.PressedSegment());
}

// Every outline takes the answer state's colour, with the primary colour for Neutral.
TEST_F(CircleOfFifthsTest, TheOutlineFollowsTheAnswerState)
{
    const auto outlines = [this] {
        std::vector<QColor> colors;
        for (const auto& element : circle.Scene().Elements()) {
            if (element.kind == Kind::SegmentBody || element.kind == Kind::SegmentFoot)
                colors.push_back(element.pen.color());
        }
        return colors;
    };
    // Twelve bodies and twelve feet.
    const auto all = [](QColor color) { return std::vector<QColor>(24, color); };
    // Made in the accent colour, although the state starts Correct.
    EXPECT_EQ(circle.AnswerState(), AnswerState::Correct);
    EXPECT_EQ(outlines(), all(PrimaryColor()));
    // Incorrect gives red outlines.
    circle.SetAnswerState(AnswerState::Incorrect);
    EXPECT_EQ(outlines(), all(QColor(0xC4, 0x0C, 0x0C)));
    circle.SetAnswerState(AnswerState::Correct);
    EXPECT_EQ(outlines(), all(QColor(0x48, 0xA1, 0x11)));
    circle.SetAnswerState(AnswerState::Neutral);
    EXPECT_EQ(outlines(), all(PrimaryColor()));
}

TEST_F(CircleOfFifthsTest, TheCircleFillsTheContentsRectangle)
{
    EXPECT_EQ(circle.Scene().Centre(), QPointF(200, 150));
    // Margins (10, 20, 10, 0) leave a 380 × 280 contents rect at (10, 20): centre (200, 160), R =
    // 140.
    circle.setContentsMargins(10, 20, 10, 0);
    // The scene follows the margins without any other call.
    EXPECT_EQ(circle.Scene().Centre(), QPointF(200, 160));
    EXPECT_DOUBLE_EQ(circle.Scene().Radius(), 140.0);
    // The pointer finds the segments where they are drawn (this point lies in the note ring of
    // the circle without margins).
    QTest::mouseClick(&circle, Qt::LeftButton, {}, QPoint(200, 50));
    // (200, 50) is 110 from the new centre, inside segment 0's band from 0.75 × 140 = 105 to 140.
    EXPECT_EQ(answers, (std::vector<std::optional<int>>{0, std::nullopt}));
}

// Changes arriving from outside must reach the scene with no further call: an option's selection,
// the game's response, the mode and the scale mode.
TEST_F(CircleOfFifthsTest, OptionsModesAndTheRevealedAnswerRedrawWhatTheyChange)
{
    (*options)[8]->SetIsSelected(false); // "♭6", segment 8
    // Dimmed to alpha 0.1, while other labels stay opaque.
    EXPECT_NEAR(circle.Scene().Find(Kind::DegreeLabel, 8)->color.alphaF(), 0.1, 0.002);
    EXPECT_EQ(circle.Scene().Find(Kind::DegreeLabel, 1)->color.alphaF(), 1.0);

    // A revealed index fills its segment and whitens its label.
    circle.SetGameResponse(CircleIndexResponse::Create(4));
    EXPECT_TRUE(Filled(4));
    EXPECT_EQ(circle.Scene().Find(Kind::DegreeLabel, 4)->color, QColor(Qt::white));
    // A response of another type clears the reveal as none would.
    circle.SetGameResponse(ChordQualityResponse::Create(ChordQuality::Major));
    EXPECT_FALSE(Filled(4));

    // Diatonics is a questioning mode, so the scene gains the repeat icon.
    circle.SetGameMode(GameMode::Diatonics);
    circle.SetScaleMode(ScaleMode::Lydian);
    // In Lydian, segment 6's degree is one of the mode's, labelled "iv°".
    EXPECT_EQ(circle.Scene().Find(Kind::DegreeLabel, 6)->text, "iv°");
    EXPECT_NE(circle.Scene().Find(Kind::RepeatIcon, -1), nullptr);
}

// The note ring's turn on a tonic change, on a clock the test moves.
TEST_F(CircleOfFifthsTest, ANewTonicTurnsTheRingEasedThenShowsItAtRest)
{
    // G is one fifth clockwise of C, so the ring turns −π/6, one segment anticlockwise, over 300
    // ms, still naming C while it turns.
    circle.SetTonic(Key::G);
    EXPECT_DOUBLE_EQ(circle.RotationTarget(), -kPi / 6);
    EXPECT_DOUBLE_EQ(circle.RotationDuration().count(), 300.0);
    EXPECT_TRUE(Testing::AnyTimerRunning(circle));
    EXPECT_EQ(circle.DisplayedTonic(), Key::C);

    const auto& animation = circle.RotationAnimation();
    // A Tick before the clock moves gives offset 0.
    circle.RotationAnimation().Tick();
    EXPECT_DOUBLE_EQ(circle.RotationOffset(), 0.0);
    // 75 of 300 ms is progress 0.25, eased to 4 × 0.25³ = 1/16 of the turn.
    clock.Advance(75ms);
    circle.RotationAnimation().Tick();
    EXPECT_NEAR(circle.RotationOffset(), -kPi / 6 / 16, 1e-12);
    // 150 ms is progress 0.5, eased to one half: −π/12.
    clock.Advance(75ms);
    circle.RotationAnimation().Tick();
    EXPECT_NEAR(circle.RotationOffset(), -kPi / 12, 1e-12);
    // Half way, C's name stands half a segment anticlockwise of the top.
    EXPECT_EQ(circle.Scene().Find(Kind::NoteLabel, 0)->text, "C");
    // C's name at 0.7 R = 105 from the centre, turned −π/12 from the top.
    EXPECT_NEAR(
        circle.Scene().Find(Kind::NoteLabel, 0)->centre.x(), 200 + 105 * std::sin(-kPi / 12), 1e-9);
    EXPECT_EQ(circle.DisplayedTonic(), Key::C);

    // At 300 ms the turn ends: the ring names from G at rest, offset and target go back to 0, and
    // no timer keeps running.
    clock.Advance(150ms);
    circle.RotationAnimation().Tick();
    EXPECT_EQ(circle.DisplayedTonic(), Key::G);
    EXPECT_EQ(circle.RotationOffset(), 0.0);
    EXPECT_EQ(circle.RotationTarget(), 0.0);
    EXPECT_FALSE(animation.IsRunning());
    EXPECT_FALSE(Testing::AnyTimerRunning(circle));
    const auto& scene = circle.Scene();
    EXPECT_EQ(scene.Find(Kind::NoteLabel, 0)->text, "G");
    EXPECT_EQ(scene.Find(Kind::NoteLabel, 1)->text, "D");
    EXPECT_EQ(scene.Find(Kind::NoteLabel, 2)->text, "A");
}

// A tonic reached from C: the signed number of fifths the ring turns and the turn's length in ms.
struct TurnCase
{
    Key to;
    // Negative turns anticlockwise.
    int steps;
    double ms;
};

class CircleOfFifthsTurnTest : public CircleOfFifthsTest,
                               public ::testing::WithParamInterface<TurnCase>
{ };

// 300 ms per fifth, capped at 1000: three fifths take 900 ms, four to six take 1000.
TEST_P(CircleOfFifthsTurnTest, TurnsTheShorterWayForThreeHundredMillisecondsAFifth)
{
    circle.SetTonic(GetParam().to);
    EXPECT_NEAR(circle.RotationTarget(), GetParam().steps * kPi / 6, 1e-12);
    // Compared as a count of milliseconds.
    EXPECT_DOUBLE_EQ(circle.RotationDuration().count(), GetParam().ms);
}

// From C: negative steps turn anticlockwise; the tritone turns clockwise.
INSTANTIATE_TEST_SUITE_P(FromC, CircleOfFifthsTurnTest,
    ::testing::Values(TurnCase{Key::G, -1, 300}, TurnCase{Key::D, -2, 600},
        TurnCase{Key::A, -3, 900}, TurnCase{Key::E, -4, 1000}, TurnCase{Key::B, -5, 1000},
        TurnCase{Key::Gflat, 6, 1000}, TurnCase{Key::Dflat, 5, 1000}, TurnCase{Key::Aflat, 4, 1000},
        TurnCase{Key::Eflat, 3, 900}, TurnCase{Key::Bflat, 2, 600}, TurnCase{Key::F, 1, 300}));

// A new tonic mid-turn restarts the turn, measured from the tonic being turned to, with the ring
// still naming the displayed one.
TEST_F(CircleOfFifthsTest, ATonicChangeDuringATurnStartsOverFromTheChangesOldTonic)
{
    // Half of the turn from C to G.
    circle.SetTonic(Key::G);
    circle.RotationAnimation().Tick();
    clock.Advance(150ms);
    circle.RotationAnimation().Tick();

    // The turn to G is still unfinished, so DisplayedTonic is still C.
    circle.SetTonic(Key::D);
    // One fifth from G, on the ring that still names C, from the start again.
    EXPECT_NEAR(circle.RotationTarget(), -kPi / 6, 1e-12);
    // A whole new 300 ms, not what was left of the first turn.
    EXPECT_DOUBLE_EQ(circle.RotationDuration().count(), 300.0);
    EXPECT_EQ(circle.DisplayedTonic(), Key::C);
    // The restarted turn begins again from offset 0.
    circle.RotationAnimation().Tick();
    EXPECT_DOUBLE_EQ(circle.RotationOffset(), 0.0);
    // 299 of 300 ms: not yet done.
    clock.Advance(299ms);
    circle.RotationAnimation().Tick();
    EXPECT_EQ(circle.DisplayedTonic(), Key::C);

    // Only at the full 300 ms does the ring name from D, at rest.
    clock.Advance(1ms);
    circle.RotationAnimation().Tick();
    EXPECT_EQ(circle.DisplayedTonic(), Key::D);
    EXPECT_EQ(circle.RotationOffset(), 0.0);
    EXPECT_EQ(circle.Scene().Find(Kind::NoteLabel, 0)->text, "D");
    EXPECT_FALSE(Testing::AnyTimerRunning(circle));
}

TEST(CircleOfFifthsEasingTest, EasesInAndOutCubically)
{
    // The ends and the midpoint are fixed points of the curve.
    const std::pair<double, double> points[] = {
        {0.0, 0.0}, {0.25, 0.0625}, {0.5, 0.5}, {0.75, 0.9375}, {1.0, 1.0}, {0.1, 0.004}};
    for (const auto& [x, y] : points)
        EXPECT_NEAR(CircleOfFifths::EaseInOutCubic(x), y, 1e-12) << x;
}

::testing::AssertionResult Close(QColor actual, QColor expected, int tolerance = 6)
{
    // Each channel, alpha included, may differ by the tolerance, to allow for antialiasing and
    // blending.
    const bool close = std::abs(actual.red() - expected.red()) <= tolerance
        && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance
        && std::abs(actual.alpha() - expected.alpha()) <= tolerance;
    if (close)
        return ::testing::AssertionSuccess();
    // Names both colours as #AARRGGBB so a failure shows what was drawn.
    return ::testing::AssertionFailure()
        << actual.name(QColor::HexArgb).toStdString() << " instead of "
        << expected.name(QColor::HexArgb).toStdString();
}

// Pixels of the painted circle where the drawing says what is there.
class CircleOfFifthsPaintTest : public CircleOfFifthsTest
{
protected:
    // 380 × 380 gives R = 190 centred on (190, 190).
    CircleOfFifthsPaintTest() { circle.resize(380, 380); }

    QImage Paint(qreal ratio = 1.0)
    {
        QImage image(circle.size() * ratio, QImage::Format_ARGB32);
        image.setDevicePixelRatio(ratio);
        // Transparent, so anything the circle does not paint reads as alpha 0.
        image.fill(Qt::transparent);
        // Without the window's background: inside the program the circle is a child.
        circle.render(&image, {}, {}, QWidget::RenderFlags());
        return image;
    }

    // The most opaque pixel of a label, inside its layout box.
    QColor Strongest(const QImage& image, Kind kind, int segment)
    {
        // Rounded out to whole pixels, so partly covered edge pixels are searched too.
        const QRect box = circle.Scene().Find(kind, segment)->box.toAlignedRect();
        QColor strongest = Qt::transparent;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Ties in alpha go to the lighter pixel, so among opaque pixels a white label
                // beats the fill round it.
                if (pixel.alpha() > strongest.alpha()
                    || (pixel.alpha() == strongest.alpha()
                        && pixel.lightness() > strongest.lightness()))
                    strongest = pixel;
            }
        }
        return strongest;
    }

    // Whether some pixel of a label's box has the colour (the note labels' boxes reach over
    // the note ring's outline).
    bool Shows(const QImage& image, Kind kind, int segment, QColor color)
    {
        // The label's box, rounded out to whole pixels.
        const QRect box = circle.Scene().Find(kind, segment)->box.toAlignedRect();
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                // A tolerance of 2 per channel: only a near-exact colour counts.
                if (Close(image.pixelColor(x, y), color, 2))
                    return true;
            }
        }
        return false;
    }

    // Inside segment 4's body, clear of its label.
    static QPoint InSegment4()
    {
        // Segment 4's middle is 120°; 130° at 152 (0.8 R, between the inner radius 142.5 and the
        // label at 166.25) is clear of both the label and the outlines.
        return CircleOfFifths::PointOnCircle({190, 190}, 130 * kPi / 180, 152).toPoint();
    }
};

TEST_F(CircleOfFifthsPaintTest, ASegmentIsFilledOnlyWhileActive)
{
    // Inactive, the body has no fill.
    EXPECT_EQ(Paint().pixelColor(InSegment4()).alpha(), 0);
    // Unfilled, the degree label is drawn in the segment colour itself.
    EXPECT_TRUE(Close(Strongest(Paint(), Kind::DegreeLabel, 4), QColor(0xFF, 0x80, 0x00)));

    // Revealing segment 4 fills it with its colour and draws its label white.
    circle.SetGameResponse(CircleIndexResponse::Create(4));
    const QImage revealed = Paint();
    EXPECT_EQ(revealed.pixelColor(InSegment4()), QColor(0xFF, 0x80, 0x00));
    EXPECT_TRUE(Close(Strongest(revealed, Kind::DegreeLabel, 4), Qt::white));

    // Clears the reveal, so the fill below can come only from the press.
    circle.SetGameResponse(nullptr);
    Press(4);
    EXPECT_EQ(Paint().pixelColor(InSegment4()), QColor(0xFF, 0x80, 0x00));
    Release(4);
    EXPECT_EQ(Paint().pixelColor(InSegment4()).alpha(), 0);
}

TEST_F(CircleOfFifthsPaintTest, TheOutlineAndNoteRingTakeTheAnswerStatesColour)
{
    // With R = 190 the rim's 2-wide stroke covers row 0 at the top, the note ring's 1-wide inner
    // arc row 66, each whole.
    const std::pair<AnswerState, QColor> states[] = {{AnswerState::Neutral, PrimaryColor()},
        {AnswerState::Correct, QColor(0x48, 0xA1, 0x11)},
        {AnswerState::Incorrect, QColor(0xC4, 0x0C, 0x0C)}};
    // Checks each answer state's colour at 1x and 2x, row by row.
    for (const auto& [state, color] : states) {
        circle.SetAnswerState(state);
        const QImage image = Paint();
        EXPECT_TRUE(Close(image.pixelColor(190, 0), color)) << ToString(state);
        EXPECT_TRUE(Close(image.pixelColor(190, 66), color)) << ToString(state);
        // Row 47 is the body's inner arc: 0.75 R = 142.5 above the centre puts it at y = 47.5, and
        // its 2-wide stroke spans 46.5 to 48.5.
        EXPECT_TRUE(Close(image.pixelColor(190, 47), color)) << ToString(state);
        // Just inside the rim, the body is empty.
        EXPECT_EQ(image.pixelColor(190, 5).alpha(), 0);

        // Render at ratio 2, with device-pixel rows twice as many.
        const QImage sharp = Paint(2.0);
        ASSERT_EQ(sharp.size(), QSize(760, 760));
        // At 2x the rim's stroke covers device rows 0 and 1.
        EXPECT_TRUE(Close(sharp.pixelColor(380, 0), color)) << ToString(state);
        EXPECT_TRUE(Close(sharp.pixelColor(380, 1), color)) << ToString(state);
        // The foot's arc, at 0.65 R = 123.5 above the centre, is at y = 66.5, or 133 at 2x; its
        // 2-device-pixel stroke covers rows 132 and 133.
        EXPECT_TRUE(Close(sharp.pixelColor(380, 132), color)) << ToString(state);
        EXPECT_EQ(sharp.pixelColor(380, 130).alpha(), 0);
        // Drawn at the device's resolution, not enlarged: the body's inner arc, whose 1x
        // stroke half covers two rows, covers four whole rows at 2x and nothing beside them.
        EXPECT_TRUE(Close(sharp.pixelColor(380, 93), color)) << ToString(state);
        EXPECT_TRUE(Close(sharp.pixelColor(380, 96), color)) << ToString(state);
        EXPECT_LT(sharp.pixelColor(380, 92).alpha(), 8);
        EXPECT_LT(sharp.pixelColor(380, 97).alpha(), 8);
    }
}

// Deselecting an option must fade only its degree label, in the painted pixels as in the scene.
TEST_F(CircleOfFifthsPaintTest, ADeselectedDegreesLabelIsFaint)
{
    (*options)[8]->SetIsSelected(false); // "♭6", segment 8
    // Segment 8's option, "♭6", is the one deselected.
    const QImage image = Paint();
    const QColor faint = Strongest(image, Kind::DegreeLabel, 8);
    // Alpha 0.1 is about 26 of 255.
    EXPECT_NEAR(faint.alpha(), 26, 3);
    EXPECT_TRUE(Close(Strongest(image, Kind::DegreeLabel, 0), QColor(0x00, 0xA9, 0x33)));
    // Segment 8's note label keeps its own colour: the note ring does not fade.
    EXPECT_TRUE(Shows(image, Kind::NoteLabel, 8, QColor(0x76, 0xD2, 0xDB)));
}

// The circle keeps what lies outside the note ring as an image and, after a change, redraws
// only where the change shows. After every change the picture must be the one that drawing the
// whole list afresh makes.
TEST_F(CircleOfFifthsPaintTest, EveryChangeLeavesThePictureOfTheWholeList)
{
    // The second ratio starts from the state the first pass leaves; the closing steps set tonic,
    // state, mode and reveal back.
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        // The widget's own painting, with its cache, at this ratio.
        const auto paint = [this, ratio] {
            QImage image(circle.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            circle.render(&image, {}, {}, QWidget::RenderFlags());
            return image;
        };
        // Everything off the ring, then the ring, as the circle layers them.
        const auto reference = [this, ratio] {
            // Premultiplied like the widget's picture, so the two images compare pixel for pixel.
            QImage image(circle.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            // The same hints the comparison assumes the widget uses; without them the edges would
            // differ.
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            // Elements off the note ring first, then the ring's, so the ring is drawn over the
            // rest.
            for (const bool ring : {false, true}) {
                for (const auto& element : circle.Scene().Elements()) {
                    if (element.OnNoteRing() != ring)
                        continue;
                    // Elements with text are labels, drawn from the box's left edge on the
                    // baseline. Every other element is a path stroked with its pen, and filled
                    // only when it carries a fill.
                    if (element.text.isEmpty()) {
                        painter.setPen(element.pen);
                        painter.setBrush(element.fill ? QBrush(*element.fill) : Qt::NoBrush);
                        painter.drawPath(element.path);
                    } else {
                        painter.setPen(element.color);
                        painter.setFont(element.font);
                        // The baseline is stored apart from the box, so text is placed as the
                        // scene laid it out.
                        painter.drawText(
                            QPointF(element.box.left(), element.baseline), element.text);
                    }
                }
            }
            return image;
        };

        // Each step changes one kind of thing a partial redraw could miss: hover moves, a press
        // and release, a reveal, an option, the centre, a half-done turn and its end, and the
        // state colours.
        const std::vector<std::pair<const char*, std::function<void()>>> steps{
            {"mode", [&] { circle.SetGameMode(GameMode::Interactive); }},
            {"hover", [&] { QTest::mouseMove(&circle, SegmentMiddle(3)); }},
            {"hover the next", [&] { QTest::mouseMove(&circle, SegmentMiddle(4)); }},
            {"press", [&] { Press(5); }},
            {"reveal", [&] { circle.SetGameResponse(CircleIndexResponse::Create(4)); }},
            {"deselect", [&] { (*options)[8]->SetIsSelected(false); }},
            {"centre", [&] { QTest::mouseMove(&circle, QPoint(190, 180)); }},
            {"turn",
                [&] {
                    // Stops half way, so the picture holds a turned ring.
                    circle.SetTonic(Key::G);
                    circle.RotationAnimation().Tick();
                    clock.Advance(150ms);
                    circle.RotationAnimation().Tick();
                }},
            {"release", [&] { Release(5); }},
            {"hover the last", [&] { QTest::mouseMove(&circle, SegmentMiddle(11)); }},
            {"hover the first", [&] { QTest::mouseMove(&circle, SegmentMiddle(0)); }},
            {"turned",
                [&] {
                    // One second is more than any turn lasts, so this Tick ends it.
                    clock.Advance(1s);
                    circle.RotationAnimation().Tick();
                }},
            {"answer state", [&] { circle.SetAnswerState(AnswerState::Incorrect); }},
            {"reselect", [&] { (*options)[8]->SetIsSelected(true); }},
            {"leave",
                [&] {
                    QEvent leave(QEvent::Leave);
                    QCoreApplication::sendEvent(&circle, &leave);
                }},
            {"tonic back",
                [&] {
                    circle.SetTonic(Key::C);
                    clock.Advance(1s);
                    circle.RotationAnimation().Tick();
                }},
            {"state back", [&] { circle.SetAnswerState(AnswerState::Correct); }},
            {"mode back", [&] { circle.SetGameMode(GameMode::Freeplay); }},
            {"unreveal", [&] { circle.SetGameResponse(nullptr); }},
        };
        // Every step is checked in turn, so a stale picture is caught at the step that caused it.
        for (const auto& [what, step] : steps) {
            step();
            // Exact equality: any stale cached pixel fails the step.
            EXPECT_EQ(paint(), reference()) << what;
        }
    }
}

// Records the region of every paint event the widget gets.
class PaintRegions final : public QObject
{
public:
    // Installs the filter at construction; the destructor removes it, so recording stops with the
    // object.
    explicit PaintRegions(QWidget& widget)
        : widget_(widget)
    {
        // The filter sees each event before the widget does.
        widget_.installEventFilter(this);
    }
    ~PaintRegions() override { widget_.removeEventFilter(this); }

    // The union of all paint regions seen so far.
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Only paint events add to the region.
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        // Returning false lets the widget paint as usual.
        return false;
    }

private:
    QWidget& widget_;
};

// Each change must repaint every pixel it alters, and apart from the answer state stay well short
// of a full repaint.
TEST_F(CircleOfFifthsPaintTest, AChangeRepaintsEverythingItChangesAndLittleElse)
{
    // Melody draws the repeat icon, so the centre step changes pixels.
    circle.SetGameMode(GameMode::Melody);
    // The steps are applied in order, each starting from the state the one before it left.
    const auto steps = std::vector<std::pair<const char*, std::function<void()>>>{
        {"hover", [&] { QTest::mouseMove(&circle, SegmentMiddle(7)); }},
        {"hover elsewhere", [&] { QTest::mouseMove(&circle, SegmentMiddle(8)); }},
        {"press", [&] { Press(8); }},
        {"release", [&] { Release(8); }},
        {"reveal", [&] { circle.SetGameResponse(CircleIndexResponse::Create(0)); }},
        {"deselect", [&] { (*options)[1]->SetIsSelected(false); }},
        {"centre", [&] { QTest::mouseMove(&circle, QPoint(190, 190)); }},
        {"turning ring",
            [&] {
                circle.SetTonic(Key::F);
                circle.RotationAnimation().Tick();
                clock.Advance(100ms);
                circle.RotationAnimation().Tick();
            }},
        {"answer state", [&] { circle.SetAnswerState(AnswerState::Incorrect); }},
    };
    // Each step is measured on its own.
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        // Pending updates from the step before are painted before the before picture, so they are
        // not counted for this step.
        QCoreApplication::processEvents();
        const QImage before = Paint();
        QRegion painted;
        {
            // The recorder lives only across the step and its event processing, so the region
            // holds only what the step's own updates painted.
            PaintRegions regions(circle);
            step();
            QCoreApplication::processEvents();
            // Copied out before the recorder is destroyed.
            painted = regions.painted;
        }
        // Rendered after recording stopped, so this render's painting is not counted.
        const QImage after = Paint();
        int changed = 0;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                // Pixels the step did not change need no repaint.
                if (after.pixel(x, y) == before.pixel(x, y))
                    continue;
                ++changed;
                // Stops at the first changed pixel left unpainted.
                ASSERT_TRUE(painted.contains(QPoint(x, y))) << x << "," << y << " not repainted";
            }
        }
        // A step that changes nothing would prove nothing.
        EXPECT_GT(changed, 0);
        // The answer state recolours every outline, so only that step may repaint most of the
        // widget. The others must keep their repainted bounding box under three quarters of 380 ×
        // 380 = 108300.
        if (std::string_view(what) != "answer state") {
            EXPECT_LT(painted.boundingRect().width() * painted.boundingRect().height(),
                circle.width() * circle.height() * 3 / 4);
        }
    }
}

// Saves three characteristic pictures at 1x and 2x, and checks that the last held segment leaves
// nothing sounding.
TEST_F(CircleOfFifthsTest, Screenshots)
{
    QWidget host;
    host.resize(480, 480);
    // A child of the host, which owns and deletes it.
    auto* shown = new CircleOfFifths(&host);
    // Contents margins of 10 leave a 460 × 460 contents rect: centre (240, 240), R = 230.
    shown->setGeometry(host.rect());
    // Room for the hover band round the circle.
    shown->setContentsMargins(10, 10, 10, 10);
    // Options and clock, as in the fixture's own circle.
    shown->SetIncludedMultiSelectable(options);
    shown->RotationAnimation().SetClock(clock);
    host.show();
    // One second covers the longest turn, 1000 ms, so a single Tick ends it.
    const auto turnTo = [&](Key tonic) {
        shown->SetTonic(tonic);
        // Advanced before the first Tick of the new turn.
        clock.Advance(1s);
        shown->RotationAnimation().Tick();
    };
    // Radius 200 lies inside the segment band, from 0.75 × 230 = 172.5 to 230.
    const auto pointAt = [](int segment) {
        return CircleOfFifths::PointOnCircle({240, 240}, segment * kPi / 6, 200).toPoint();
    };
    // Each picture is saved at both pixel ratios.
    const auto save = [&](const QString& name) {
        SaveOnBackground(host, name + QStringLiteral("-1x"), 1.0);
        SaveOnBackground(host, name + QStringLiteral("-2x"), 2.0);
    };

    // Freeplay in C, the pointer over the sixth.
    shown->SetAnswerState(AnswerState::Neutral);
    // Segment 3's body, under the pointer for the first picture.
    QTest::mouseMove(shown, pointAt(3));
    save(QStringLiteral("circle-freeplay"));

    // Interactive in E flat after a wrong answer: the right one revealed, the outline red.
    QEvent leave(QEvent::Leave);
    // The pointer leaves first, so the Freeplay hover band is not in the next picture.
    QCoreApplication::sendEvent(shown, &leave);
    // Interactive draws the repeat icon.
    shown->SetGameMode(GameMode::Interactive);
    turnTo(Key::Eflat);
    shown->SetAnswerState(AnswerState::Incorrect);
    shown->SetGameResponse(CircleIndexResponse::Create(1));
    save(QStringLiteral("circle-interactive-wrong"));

    // Diatonics in D Dorian with the mode's degrees selected, the flat third held.
    shown->SetGameMode(GameMode::Diatonics);
    // Dorian's numerals, with D as the tonic below.
    shown->SetScaleMode(ScaleMode::Dorian);
    turnTo(Key::D);
    shown->SetAnswerState(AnswerState::Neutral);
    shown->SetGameResponse(nullptr);
    // Selects only the options whose labels are Dorian's degrees, so every other label shows
    // faint.
    const auto dorian = MusicTheory::DegsForScaleMode(ScaleMode::Dorian);
    for (const auto& option : *options) {
        option->SetIsSelected(
            std::find(dorian.begin(), dorian.end(), option->Label()) != dorian.end());
    }
    // Held during the save so the flat third shows filled.
    QTest::mousePress(shown, Qt::LeftButton, {}, pointAt(9));
    save(QStringLiteral("circle-diatonics-dorian"));
    // Released after the save; nothing may stay sounding.
    QTest::mouseRelease(shown, Qt::LeftButton, {}, pointAt(9));
    EXPECT_TRUE(driver.SoundingKeys().empty());
}

// The circle bound to a game as the main content binds it, played on virtual time.
class CircleOfFifthsGameTest : public Testing::ScoredGameFixture
{
protected:
    // Every game value the circle shows flows one way into it. The user response is bound both
    // ways, so a press writes the game's UserResponse and a release clears it again.
    CircleOfFifthsGameTest()
    {
        // The bindings take the game by reference.
        Game& source = game;
        Bind::OneWay(circle, source, GameAccessors::Tonic, [this](Key k) { circle.SetTonic(k); });
        Bind::OneWay(
            circle, source, GameAccessors::Octave, [this](std::int32_t o) { circle.SetOctave(o); });
        Bind::OneWay(circle, source, GameAccessors::ScaleMode,
            [this](ScaleMode m) { circle.SetScaleMode(m); });
        Bind::OneWay(circle, source, GameAccessors::AnswerState,
            [this](AnswerState s) { circle.SetAnswerState(s); });
        Bind::OneWay(circle, source, GameAccessors::GameResponse,
            [this](ModeResponsePtr r) { circle.SetGameResponse(std::move(r)); });
        // The circle's UserResponseChanged signal carries the circle's answers back to the game.
        Bind::TwoWay(
            circle, source, GameAccessors::UserResponse,
            [this](ModeResponsePtr r) { circle.SetUserResponse(std::move(r)); },
            &GameInputControlBase::UserResponseChanged);
        // Uses the degree options the game fixture holds, so SelectDegrees changes what the circle
        // shows.
        circle.SetIncludedMultiSelectable(degrees);
        circle.resize(400, 300);
        circle.show();
    }

    // A left-button click on a segment's middle, capturing the game's response between press and
    // release.
    void Click(int segment)
    {
        // 0.875 R = 131.25 from (200, 150), where the degree label sits.
        const QPoint point =
            CircleOfFifths::PointOnCircle({200, 150}, segment * kPi / 6, 131.25).toPoint();
        QTest::mousePress(&circle, Qt::LeftButton, {}, point);
        // Read here, since the release withdraws the answer again.
        pressedAnswer = game.UserResponse();
        QTest::mouseRelease(&circle, Qt::LeftButton, {}, point);
    }

    // The game's response while the segment was held.
    ModeResponsePtr pressedAnswer;
    // Declared after the game, so it goes first, with its bindings.
    CircleOfFifths circle;
};

// Answering wrong reveals the right answer and turns the outline red; answering right turns it
// green.
TEST_F(CircleOfFifthsGameTest, AnInteractiveRoundIsAnsweredByPressingASegment)
{
    // Only the fifth can be asked.
    SelectDegrees({"5"});
    random.Expect(1, 0);
    random.Expect(1, 0);
    // The circle's mode is set by hand; the game's mode is not bound to it.
    circle.SetGameMode(GameMode::Interactive);
    Play(GameMode::Interactive);

    // A wrong answer: the press answers the waiting question, the release withdraws it.
    ASSERT_TRUE(AdvanceUntilAsked());
    // The question is the fifth, segment 1.
    ASSERT_EQ(game.PendingQuizDegree(), "5");
    driver.Clear();
    // Sound times in the trace are measured from this moment.
    const auto answeredAt = NowMs();
    Click(2);
    EXPECT_EQ(IndexOf(pressedAnswer), 2);
    EXPECT_EQ(game.UserResponse(), nullptr);
    // The judgement comes 1 ms after the click.
    AdvanceMs(1);
    EXPECT_EQ(circle.AnswerState(), AnswerState::Incorrect);
    // 400 ms after the answer.
    AdvanceMs(399);
    // The right answer is revealed as the question sounds again.
    EXPECT_EQ(IndexOf(circle.GameResponse()), 1);
    // The revealed segment is filled, and the outline takes the incorrect colour.
    EXPECT_TRUE(circle.Scene().Find(Kind::SegmentBody, 1)->fill.has_value());
    EXPECT_EQ(circle.Scene().Find(Kind::SegmentBody, 0)->pen.color(), QColor(0xC4, 0x0C, 0x0C));
    // The wrong answer's D, 62, plays and stops within the click at 0 ms; at 400 ms the question's
    // G, 67, sounds again.
    EXPECT_EQ(SoundTrace(answeredAt), "0 PlayNote 62 | 0 ReleaseNote 62 | 400 PlayNote 67");

    // The next question, answered right.
    ASSERT_TRUE(AdvanceUntilAsked());
    // Segment 1 is the fifth, the right answer.
    Click(1);
    AdvanceMs(1);
    EXPECT_EQ(circle.AnswerState(), AnswerState::Correct);
    EXPECT_EQ(IndexOf(circle.GameResponse()), 1);
    EXPECT_EQ(circle.Scene().Find(Kind::SegmentBody, 0)->pen.color(), QColor(0x48, 0xA1, 0x11));

    // Stopping the game must leave nothing sounding.
    game.Stop();
    EXPECT_TRUE(driver.SoundingKeys().empty());
}

} // namespace
} // namespace Sorvane
