#pragma once

#include <QAbstractSlider>
#include <QColor>
#include <QList>
#include <QRectF>

namespace Sorvane {

// A horizontal slider with tick marks below its rail. With snapping on, every value the user
// gives it (a drag, a click on the rail, a key, the wheel) lands on the nearest tick, so the value
// moves only in steps of the tick frequency from the minimum. The wheel moves it only while it has
// the focus, so a card that scrolls under the pointer is not changed by accident.
class Slider final : public QAbstractSlider
{
    Q_OBJECT

public:
    static constexpr qreal kThumbSize = 18;
    static constexpr qreal kRailHeight = 6;
    static constexpr qreal kTickLength = 4;

    explicit Slider(QWidget* parent = nullptr);

    // Ticks at the minimum and every frequency above it, up to the maximum; 0 draws none.
    int TickFrequency() const { return tickFrequency_; }
    void SetTickFrequency(int frequency);
    bool SnapToTicks() const { return snapToTicks_; }
    // Snapping also makes one key press or wheel step move by one tick.
    void SetSnapToTicks(bool snap);

    // The value on the nearest tick; half way between two ticks goes up.
    int Snapped(int value) const;

    // Where things are, from the range and the size alone.
    struct Geometry
    {
        QRectF rail;
        // Centre of the thumb at the minimum and at the maximum.
        qreal start = 0;
        qreal end = 0;
    };
    static Geometry Layout(QSizeF size);
    // The thumb's centre for a value, and the value under a point of the rail (unsnapped).
    static qreal PositionOf(int value, int minimum, int maximum, const Geometry& geometry);
    static int ValueAt(qreal x, int minimum, int maximum, const Geometry& geometry);
    // The x of every tick.
    QList<qreal> TickPositions() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void MoveTo(qreal x);

    int tickFrequency_ = 0;
    bool snapToTicks_ = false;
};

} // namespace Sorvane
