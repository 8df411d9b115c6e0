#pragma once

#include "Kit/FrameAnimation.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QWidget>

namespace Sorvane {

// Where the parts of the gauge go in a box of the given size: a half circle whose centre is the
// middle of the box's bottom edge and whose radius is half the box's width. Both arcs start at
// the bottom-left corner and run clockwise, up and over the top.
struct CircularProgressShapes
{
    // The circle the arcs lie on.
    QRectF circle;
    QPointF start;
    // The track ends at the bottom-right corner.
    QPointF trackEnd;
    // The coloured arc covers value / 100 of the half circle.
    QPointF fillEnd;
    qreal fillDegrees = 0;
};

CircularProgressShapes LayOutCircularProgress(const QSizeF& box, double shownValue);

// The value as the gauge writes it: one decimal in the current locale, then "%" ("85.0%",
// "85,0%" where the decimal separator is a comma). No group separators.
QString CircularProgressText(float value);

// A percentage as a half-circle gauge: a grey track, the value in the middle and an arc in the
// accent colour that sweeps from empty to the value over 2000 ms, easing in and out, whenever the
// value changes; the text shows the new value at once.
//
// The gauge is drawn in the contents rectangle; the default contents margins of 5 on every side
// leave room for the strokes, which reach 5 beyond the gauge's box (round caps included). So a
// 200 x 100 gauge is a 210 x 110 widget, which is also its size hint.
//
// The statistics dialog sets the game's accuracy once: gauge.SetProgress(accuracy).
//
// The sweep runs on a frame timer timed with a monotonic clock, whether or not the gauge is
// shown; the timer stops with the sweep's last frame.
class CircularProgress final : public QWidget
{
public:
    static constexpr std::chrono::milliseconds kSweepDuration{2000};

    explicit CircularProgress(QWidget* parent = nullptr);

    // A percentage, normally 0 to 100; not clamped. Setting the value it already has changes
    // nothing; any other value restarts the sweep from empty.
    float Progress() const { return progress_; }
    void SetProgress(float value);

    // The value the arc shows now: 0 for a new gauge, Progress once the sweep has ended.
    float ShownValue() const { return shownValue_; }

    // The sweep's frame driver, for tests that run it on a clock of their own.
    FrameAnimation& Sweep() { return *sweep_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OnSweepFrame(double progress);

    // Read once: the accent colour when the gauge was made.
    QColor fillColor_;
    float progress_ = 0;
    float shownValue_ = 0;
    FrameAnimation* sweep_;
};

} // namespace Sorvane
