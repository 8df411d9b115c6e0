/*
 * Tests a two-state switch widget whose whole area, pill and text, acts as one checkable button
 * that shows the text of its current state. A fixture gives the knob animation a fake clock, so
 * each test moves time by hand and calls Tick to step the slide. The widget tests cover clicks,
 * the keyboard, signal-blocked updates, turning around mid-slide and the jump of a hidden switch.
 * The pure ResolveLook function is tested apart: it turns a knob position and flags into the
 * track, knob and text rectangles and their colours.
 */
#include "Kit/FrameAnimation.h"
#include "Kit/Theme.h"
#include "Kit/ToggleSwitch.h"
#include "Support/FakeAnimationClock.h"

#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using namespace std::chrono_literals;

namespace Sorvane {
namespace {

class ToggleSwitchTest : public ::testing::Test
{
protected:
    ToggleSwitchTest()
    {
        // The clock is swapped in before the first state change so that every slide reads fake
        // time and no test depends on the wall clock.
        toggle.KnobAnimation().SetClock(clock);
        // Sizing to the size hint gives the click points below, which are taken from the width and
        // height, a known layout to land on.
        toggle.resize(toggle.sizeHint());
        toggle.show();
    }

    // Runs the knob's slide to its end on the fake clock.
    void FinishSlide()
    {
        // A whole travel time is enough from any point of a slide, so the knob always ends exactly
        // on its target here.
        clock.Advance(ToggleSwitch::kKnobTravel);
        toggle.KnobAnimation().Tick();
    }

    Testing::FakeAnimationClock clock;
    // The first text is shown when checked and the second when unchecked, as the first test checks
    // from the starting off state.
    ToggleSwitch toggle{QStringLiteral("Random on"), QStringLiteral("Random off")};
};

TEST_F(ToggleSwitchTest, AClickFlipsItAndShowsTheContentOfTheNewState)
{
    QSignalSpy toggled(&toggle, &QAbstractButton::toggled);
    EXPECT_EQ(toggle.text(), QStringLiteral("Random off"));

    // On the text, not only on the pill: the whole switch is the button.
    const QPoint onText(toggle.width() - 5, toggle.height() / 2);
    // The point is 5 pixels from the right edge, over the text rather than the pill.
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, onText);
    EXPECT_TRUE(toggle.isChecked());
    EXPECT_EQ(toggle.text(), QStringLiteral("Random on"));

    // x = 10 is on the pill at the left end, so both parts of the switch flip it.
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(10, toggle.height() / 2));
    EXPECT_FALSE(toggle.isChecked());
    EXPECT_EQ(toggle.text(), QStringLiteral("Random off"));
    // Each toggled signal carries the new state, so the two emissions read true and then false.
    ASSERT_EQ(toggled.count(), 2);
    EXPECT_EQ(toggled[0][0].toBool(), true);
    EXPECT_EQ(toggled[1][0].toBool(), false);
}

TEST_F(ToggleSwitchTest, TakesTheFocusFromTheKeyboardAndSpaceFlipsIt)
{
    EXPECT_TRUE(toggle.focusPolicy() & Qt::TabFocus);
    toggle.setFocus();
    QTest::keyClick(&toggle, Qt::Key_Space);
    EXPECT_TRUE(toggle.isChecked());
    QTest::keyClick(&toggle, Qt::Key_Space);
    EXPECT_FALSE(toggle.isChecked());
}

TEST_F(ToggleSwitchTest, TheKnobSlidesToItsNewSideAndNoTimerRunsAfterwards)
{
    // With no tick yet, the knob is still at 0 while a timer has started to drive the slide.
    QTest::mouseClick(&toggle, Qt::LeftButton);
    EXPECT_EQ(toggle.KnobPosition(), 0.0);
    EXPECT_TRUE(Testing::AnyTimerRunning(toggle));

    clock.Advance(ToggleSwitch::kKnobTravel / 2);
    toggle.KnobAnimation().Tick();
    EXPECT_GT(toggle.KnobPosition(), 0.5); // eased out: more than half way at half time
    EXPECT_LT(toggle.KnobPosition(), 1.0);

    FinishSlide();
    EXPECT_EQ(toggle.KnobPosition(), 1.0);
    EXPECT_FALSE(Testing::AnyTimerRunning(toggle));
}

TEST_F(ToggleSwitchTest, AStateSetFromCodeWithSignalsBlockedStillSlidesTheKnob)
{
    // As a binding applies the model's value: no toggled signal, but the switch must follow.
    QSignalSpy toggled(&toggle, &QAbstractButton::toggled);
    {
        // Signals are blocked while the state is set, so the text and the knob must follow the
        // checked state itself, not the toggled signal.
        const QSignalBlocker blocker(&toggle);
        toggle.setChecked(true);
    }
    EXPECT_EQ(toggled.count(), 0);
    EXPECT_EQ(toggle.text(), QStringLiteral("Random on"));
    FinishSlide();
    EXPECT_EQ(toggle.KnobPosition(), 1.0);
}

TEST_F(ToggleSwitchTest, AFlipBackMidwayTurnsTheKnobAroundWhereItIs)
{
    QTest::mouseClick(&toggle, Qt::LeftButton);
    clock.Advance(ToggleSwitch::kKnobTravel / 3);
    toggle.KnobAnimation().Tick();
    const double reached = toggle.KnobPosition();

    // The second click comes before any more time passes, so the following tick must leave the
    // knob where the first slide had brought it.
    QTest::mouseClick(&toggle, Qt::LeftButton);
    toggle.KnobAnimation().Tick();
    EXPECT_DOUBLE_EQ(toggle.KnobPosition(), reached); // no jump at the turn
    FinishSlide();
    EXPECT_EQ(toggle.KnobPosition(), 0.0);
}

TEST_F(ToggleSwitchTest, ASwitchNotOnScreenJumpsToItsSide)
{
    // Once hidden, a state change sets the knob at its end at once and starts no timer.
    toggle.hide();
    toggle.setChecked(true);
    EXPECT_EQ(toggle.KnobPosition(), 1.0);
    EXPECT_FALSE(Testing::AnyTimerRunning(toggle));
}

TEST_F(ToggleSwitchTest, KeepsItsWidthWhenTheContentChangesWithTheState)
{
    // The size hint must match in both states, so the text swap on a click never makes the layout
    // move.
    const QSize off = toggle.sizeHint();
    toggle.setChecked(true);
    EXPECT_EQ(toggle.sizeHint(), off);
    EXPECT_GE(off.width(),
        ToggleSwitch::kTrackWidth + ToggleSwitch::kTextGap
            + toggle.fontMetrics().horizontalAdvance(QStringLiteral("Random off")));
}

TEST(ToggleSwitchLookTest, PlacesTheKnobAndColoursTheTrackByPosition)
{
    const QSizeF size(150, 30);
    // The first field of the state is the knob position; the disabled test below sets the second
    // to false.
    const auto off = ToggleSwitch::ResolveLook({0.0, true, false, false}, size);
    const auto on = ToggleSwitch::ResolveLook({1.0, true, false, false}, size);
    const auto half = ToggleSwitch::ResolveLook({0.5, true, false, false}, size);

    EXPECT_TRUE(off.track.contains(off.knob));
    EXPECT_TRUE(on.track.contains(on.knob));
    EXPECT_LT(off.knob.center().x(), off.track.center().x());
    EXPECT_GT(on.knob.center().x(), on.track.center().x());
    // At position 0.5 the knob centre sits on the centre of the track.
    EXPECT_DOUBLE_EQ(half.knob.center().x(), off.track.center().x());
    EXPECT_DOUBLE_EQ(off.track.center().y(), size.height() / 2);
    // The text starts at or to the right of the track's right edge, so the two never overlap.
    EXPECT_GE(off.text.left(), off.track.right());

    // The track takes the primary colour at the on end and the strong border colour at the off
    // end.
    EXPECT_EQ(on.trackColor, PrimaryColor());
    EXPECT_EQ(off.trackColor, ThemeColor::StrongBorder());
    EXPECT_EQ(on.textColor, ThemeColor::Foreground());
}

TEST(ToggleSwitchLookTest, ADisabledSwitchIsFadedAndShowsNoFocus)
{
    // With the second field false, the same focus flag that shows a ring on the enabled switch
    // below shows none.
    const auto look = ToggleSwitch::ResolveLook({1.0, false, true, true}, QSizeF(150, 30));
    EXPECT_LT(look.trackColor.alphaF(), 0.5);
    EXPECT_LT(look.knobColor.alphaF(), 0.5);
    EXPECT_EQ(look.textColor, ThemeColor::DisabledForeground());
    EXPECT_FALSE(look.focusRing);
    EXPECT_TRUE(ToggleSwitch::ResolveLook({1.0, true, false, true}, QSizeF(150, 30)).focusRing);
}

} // namespace
} // namespace Sorvane
