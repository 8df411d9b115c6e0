/*
 * Tests the Slider's snapping, input handling and geometry. Snapped rounds a value to the nearest
 * tick counted from the minimum. Pointer presses, drags and clicks must write only whole ticks,
 * arrow keys and Home move by ticks, and the wheel acts only with focus. The geometry tests check
 * that PositionOf and ValueAt invert each other across the travel between geometry.start and
 * geometry.end and clamp beyond the ends. TickPositions must space the ticks evenly along that
 * same travel.
 */
#include "Kit/Slider.h"

#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>

namespace Sorvane {
namespace {

struct SnapCase
{
    int minimum;
    int maximum;
    int tick;
    int given;
    int snapped;
};

class SliderSnapTest : public ::testing::TestWithParam<SnapCase>
{ };

TEST_P(SliderSnapTest, LandsOnTheNearestTickCountedFromTheMinimum)
{
    const SnapCase c = GetParam();
    Slider slider;
    slider.setRange(c.minimum, c.maximum);
    slider.SetTickFrequency(c.tick);
    slider.SetSnapToTicks(true);
    EXPECT_EQ(slider.Snapped(c.given), c.snapped);
}

// Ticks count from the minimum, not from zero: with range 3 to 13 and tick 5 the ticks are 3, 8
// and 13, so 7 goes to 8, and 5, two from 3 and three from 8, goes to 3; 35, halfway between 30
// and 40, goes up.
INSTANTIATE_TEST_SUITE_P(Ranges, SliderSnapTest,
    ::testing::Values(SnapCase{0, 100, 10, 0, 0}, SnapCase{0, 100, 10, 34, 30},
        SnapCase{0, 100, 10, 35, 40}, SnapCase{0, 100, 10, 37, 40}, SnapCase{0, 100, 10, 96, 100},
        SnapCase{1, 5, 1, 3, 3}, SnapCase{2, 5, 1, 5, 5}, SnapCase{3, 13, 5, 7, 8},
        SnapCase{3, 13, 5, 5, 3}));

// The drone volume's slider: 0 to 100 in steps of 10.
class SliderTest : public ::testing::Test
{
protected:
    SliderTest()
    {
        slider.setRange(0, 100);
        slider.SetTickFrequency(10);
        slider.SetSnapToTicks(true);
        slider.setValue(100);
        slider.resize(300, slider.sizeHint().height());
        slider.show();
    }

    QPoint PointFor(double value) const
    {
        const auto geometry = Slider::Layout(QSizeF(slider.size()));
        // Maps a value linearly onto the thumb's travel; with start 10 and end 290, value 37 gives
        // 10 + 280 × 0.37 = 113.6, rounded to 114, at the slider's vertical middle.
        const double x = geometry.start + (geometry.end - geometry.start) * value / 100.0;
        return {static_cast<int>(std::lround(x)), slider.height() / 2};
    }

    Slider slider;
};

TEST_F(SliderTest, ADragBetweenTicksWritesOnlyWholeTicks)
{
    QSignalSpy changes(&slider, &QAbstractSlider::valueChanged);
    // The press starts on the thumb at 100, so the moves that follow drag it rather than jump the
    // rail.
    QTest::mousePress(&slider, Qt::LeftButton, {}, PointFor(100));
    QTest::mouseMove(&slider, PointFor(73));
    QTest::mouseMove(&slider, PointFor(37));
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, PointFor(37));

    // The release point at 37 lies nearer 40 than 30, so the value snaps to 40.
    EXPECT_EQ(slider.value(), 40);
    ASSERT_FALSE(changes.isEmpty());
    // Every emitted value, including the one written while passing 73, must be a whole ten, not
    // just the final one.
    for (const auto& change : changes)
        EXPECT_EQ(change[0].toInt() % 10, 0) << change[0].toInt();
}

TEST_F(SliderTest, AClickOnTheRailMovesTheThumbThere)
{
    QTest::mouseClick(&slider, Qt::LeftButton, {}, PointFor(62));
    // 62 snaps to 60, and the click's release leaves the slider no longer down.
    EXPECT_EQ(slider.value(), 60);
    EXPECT_FALSE(slider.isSliderDown());
}

TEST_F(SliderTest, KeysMoveOneTick)
{
    slider.setValue(70);
    slider.setFocus();
    QTest::keyClick(&slider, Qt::Key_Right);
    EXPECT_EQ(slider.value(), 80);
    QTest::keyClick(&slider, Qt::Key_Left);
    QTest::keyClick(&slider, Qt::Key_Left);
    EXPECT_EQ(slider.value(), 60);
    QTest::keyClick(&slider, Qt::Key_Home);
    // Home jumps to the minimum, not one tick down.
    EXPECT_EQ(slider.value(), 0);
}

TEST_F(SliderTest, TheWheelMovesItOnlyWhileItHasTheFocus)
{
    slider.setValue(50);
    const auto wheel = [&] {
        const QPointF at = PointFor(50);
        // One notch upward is an angle delta of 120 on the y axis.
        QWheelEvent event(at, slider.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&slider, &event);
        return event.isAccepted();
    };
    slider.activateWindow();
    // Focus only takes effect in an active window, so the test waits for activation before
    // clearing and setting it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&slider));
    slider.clearFocus();
    // Without focus the event is left unaccepted, so it can pass on to a parent, and the value
    // stays at 50.
    EXPECT_FALSE(wheel());
    EXPECT_EQ(slider.value(), 50);

    slider.setFocus();
    ASSERT_TRUE(slider.hasFocus());
    EXPECT_TRUE(wheel());
    // With focus one notch upward moves by one tick, from 50 to 60.
    EXPECT_EQ(slider.value(), 60);
}

TEST_F(SliderTest, TicksSpanTheThumbsTravelEvenly)
{
    const auto ticks = slider.TickPositions();
    const auto geometry = Slider::Layout(QSizeF(slider.size()));
    // A range of 0 to 100 with ticks every 10 gives 11 ticks, both ends included.
    ASSERT_EQ(ticks.size(), 11);
    EXPECT_DOUBLE_EQ(ticks.front(), geometry.start);
    EXPECT_DOUBLE_EQ(ticks.back(), geometry.end);
    for (qsizetype i = 1; i < ticks.size(); ++i)
        EXPECT_NEAR(ticks[i] - ticks[i - 1], (geometry.end - geometry.start) / 10, 1e-9);
    // And each tick is where its value's thumb stands.
    EXPECT_DOUBLE_EQ(Slider::PositionOf(30, 0, 100, geometry), ticks[3]);
    EXPECT_EQ(Slider::ValueAt(ticks[3], 0, 100, geometry), 30);
}

TEST(SliderGeometryTest, MapsValuesAndPointsBothWaysWithinTheRail)
{
    const auto geometry = Slider::Layout(QSizeF(200, 40));
    // Both ends of the thumb's travel lie on the rail at its vertical centre.
    EXPECT_TRUE(geometry.rail.contains(QPointF(geometry.start, geometry.rail.center().y())));
    EXPECT_TRUE(geometry.rail.contains(QPointF(geometry.end, geometry.rail.center().y())));
    for (int value = 1; value <= 5; ++value)
        EXPECT_EQ(
            Slider::ValueAt(Slider::PositionOf(value, 1, 5, geometry), 1, 5, geometry), value);
    // Beyond the ends the value stays at the end.
    EXPECT_EQ(Slider::ValueAt(-50, 1, 5, geometry), 1);
    EXPECT_EQ(Slider::ValueAt(500, 1, 5, geometry), 5);
}

} // namespace
} // namespace Sorvane
