/*
 * Tests for the half-circle progress gauge. They check the pure layout and text helpers first,
 * then drive the widget's sweep animation frame by frame through a fake clock, and finally render
 * it to check pixels. The expected shown values fit a cubic ease-in-out over two seconds that
 * always restarts from zero.
 */
#include "Controls/CircularProgress.h"
#include "DarkScreenshot.h"
#include "Kit/Theme.h"
#include "Support/FakeAnimationClock.h"

#include <QImage>
#include <QLocale>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using namespace std::chrono_literals;

namespace Sorvane {
namespace {

// Positions come from trigonometry, so exact equality would fail on rounding.
void ExpectNear(const QPointF& actual, const QPointF& expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
}

TEST(CircularProgressShapesTest, TheArcsRunOverTheTopOfTheHalfCircle)
{
    // A 200×100 box gives a circle of radius 100 centred at (100, 100). The arc starts at the left
    // end and reaches the top at 50%.
    const auto empty = LayOutCircularProgress(QSizeF(200, 100), 0);
    EXPECT_EQ(empty.circle, QRectF(0, 0, 200, 200));
    EXPECT_EQ(empty.start, QPointF(0, 100));
    EXPECT_EQ(empty.trackEnd, QPointF(200, 100));
    ExpectNear(empty.fillEnd, QPointF(0, 100));
    ExpectNear(LayOutCircularProgress(QSizeF(200, 100), 50).fillEnd, QPointF(100, 0));
    ExpectNear(LayOutCircularProgress(QSizeF(200, 100), 100).fillEnd, QPointF(200, 100));
    // The centre is the middle of the bottom edge, whatever the height.
    ExpectNear(LayOutCircularProgress(QSizeF(300, 60), 50).fillEnd, QPointF(150, 60 - 150));
    // The fill angle is 180 × value / 100, so 25% gives 45 degrees.
    EXPECT_EQ(LayOutCircularProgress(QSizeF(200, 100), 25).fillDegrees, 45);
}

// Sets the default locale for one scope and restores the earlier one when the scope ends.
class LocaleScope
{
public:
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(previous_); }

private:
    // This member is constructed before the constructor body runs, so it captures the default
    // locale in place before the change.
    QLocale previous_;
};

TEST(CircularProgressTextTest, OneDecimalInTheCurrentLocaleWithoutGrouping)
{
    {
        // The inner block ends this scope, restoring the earlier locale before the German one is
        // set.
        const LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(CircularProgressText(85), QStringLiteral("85.0%"));
        EXPECT_EQ(CircularProgressText(0), QStringLiteral("0.0%"));
        EXPECT_EQ(CircularProgressText(66.66f), QStringLiteral("66.7%"));
        EXPECT_EQ(CircularProgressText(1234.5f), QStringLiteral("1234.5%"));
    }
    const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(CircularProgressText(85), QStringLiteral("85,0%"));
    EXPECT_EQ(CircularProgressText(1234.5f), QStringLiteral("1234,5%"));
}

class CircularProgressTest : public ::testing::Test
{
protected:
    // Each frame then depends only on the fake clock. The widget is sized to its hint so that the
    // content box matches the pixel checks below.
    CircularProgressTest()
    {
        gauge.Sweep().SetClock(clock);
        gauge.resize(gauge.sizeHint());
    }

    // Advances time and steps one frame by hand; no real timer fires in these tests.
    void Run(std::chrono::milliseconds by)
    {
        clock.Advance(by);
        gauge.Sweep().Tick();
    }

    Testing::FakeAnimationClock clock;
    CircularProgress gauge;
};

TEST_F(CircularProgressTest, SweepsFromEmptyEasingInAndOutAndEndsExactlyOnTheValue)
{
    EXPECT_EQ(gauge.sizeHint(), QSize(210, 110));
    gauge.SetProgress(80);
    EXPECT_EQ(gauge.Progress(), 80);
    EXPECT_EQ(gauge.ShownValue(), 0);
    EXPECT_TRUE(Testing::AnyTimerRunning(gauge));

    // 500 ms of 2000 is t = 0.25, and 4t³ = 1/16.
    Run(500ms);
    EXPECT_FLOAT_EQ(gauge.ShownValue(), 80.0f / 16);
    Run(500ms);
    EXPECT_FLOAT_EQ(gauge.ShownValue(), 40);
    Run(500ms);
    EXPECT_FLOAT_EQ(gauge.ShownValue(), 80 * 0.9375f);
    // This overshoots the sweep's end, so the value is exact and the timer stops.
    Run(1000ms);
    EXPECT_EQ(gauge.ShownValue(), 80);
    EXPECT_FALSE(Testing::AnyTimerRunning(gauge));
}

TEST_F(CircularProgressTest, AfterTheSweepTheArcEndsWhereTheValueSays)
{
    const struct
    {
        float value;
        QPointF end;
    } rows[] = {{50, {100, 0}}, {100, {200, 100}}, {0, {0, 100}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        gauge.SetProgress(row.value);
        // Two seconds is enough for any sweep to finish, whatever value it starts from.
        Run(2000ms);
        ExpectNear(LayOutCircularProgress(gauge.contentsRect().size(), gauge.ShownValue()).fillEnd,
            row.end);
    }
}

TEST_F(CircularProgressTest, ANewValueMidSweepStartsOverFromEmptyAndTheSameValueDoesNothing)
{
    gauge.SetProgress(100);
    Run(1000ms);
    ASSERT_FLOAT_EQ(gauge.ShownValue(), 50);

    gauge.SetProgress(60);
    // Until the next frame the arc keeps its length.
    EXPECT_FLOAT_EQ(gauge.ShownValue(), 50);
    // The restart from zero shows only once a frame is ticked.
    Run(0ms);
    EXPECT_EQ(gauge.ShownValue(), 0);
    Run(1000ms);
    EXPECT_FLOAT_EQ(gauge.ShownValue(), 30);
    Run(1000ms);
    EXPECT_EQ(gauge.ShownValue(), 60);
    EXPECT_FALSE(Testing::AnyTimerRunning(gauge));

    // Setting the value already shown starts no new sweep.
    gauge.SetProgress(60);
    EXPECT_FALSE(Testing::AnyTimerRunning(gauge));
    EXPECT_EQ(gauge.ShownValue(), 60);
}

TEST_F(CircularProgressTest, DrawsTheTrackTheArcAndTheValue)
{
    gauge.SetProgress(50);
    Run(2000ms);
    // The black background lets the track, arc and text colours be told apart.
    QImage image(gauge.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    gauge.render(&image);
    Testing::SaveDarkScreenshot(gauge, QStringLiteral("circular-progress-50"));

    // In widget coordinates the gauge's box starts at (5, 5): the top of the half circle is at
    // (105, 5), the right end at (205, 105).
    const QColor accent = PrimaryColor();
    // On the circle at 45 degrees either side of the top: swept on the left, the grey track on
    // the right.
    EXPECT_EQ(image.pixelColor(34, 34), accent);
    // The circle's centre is (105, 105) with radius 100. At 45 degrees, 100 × 0.707 ≈ 71, giving x
    // = 34 on the left and 176 on the right.
    const QColor right = image.pixelColor(176, 34);
    EXPECT_NE(right, accent);
    EXPECT_GT(right.red(), 120);
    // Equal red and blue, with red above 120, marks a light grey track rather than the accent
    // colour.
    EXPECT_EQ(right.red(), right.blue());
    // The right end's round cap reaches below the box's bottom edge.
    EXPECT_GT(image.pixelColor(205, 108).red(), 60);
    // The text sits in the middle, in white.
    int white = 0;
    // The search box spans the middle of the gauge, where the percentage text is drawn.
    for (int x = 60; x < 150; ++x) {
        for (int y = 40; y < 80; ++y)
            white += image.pixelColor(x, y) == QColor(Qt::white);
    }
    EXPECT_GT(white, 20);
}

} // namespace
} // namespace Sorvane
