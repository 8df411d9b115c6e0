/*
 * Paints and drives a horizontal slider on top of QAbstractSlider, which keeps the range, the
 * value and the slider position. Layout turns the widget's size into the rail and the thumb's
 * travel, and PositionOf and ValueAt map between values and x along that travel. Painting, ticks
 * and every mouse handler go through these, so what is drawn and what is clicked agree. The
 * actionTriggered handler snaps each user action to the tick grid when snapping is on.
 */
#include "Kit/Slider.h"

#include "Kit/Theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace Sorvane {
namespace {

// The ring of the focus around the thumb needs this much room beyond it.
constexpr qreal kMargin = 4;
constexpr qreal kTickGap = 5;

} // namespace

Slider::Slider(QWidget* parent)
    : QAbstractSlider(parent)
{
    setOrientation(Qt::Horizontal);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Every value change a user makes passes here before it is applied.
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int) {
        // Reads the position the action produced and writes back its snapped form: with frequency
        // 10 from 0, a step that lands on 37 becomes 40.
        if (snapToTicks_)
            setSliderPosition(Snapped(sliderPosition()));
    });
}

void Slider::SetTickFrequency(int frequency)
{
    // A negative frequency is kept as 0, which draws no ticks and makes Snapped return its input.
    // The steps follow the frequency only while snapping is on.
    tickFrequency_ = std::max(0, frequency);
    if (snapToTicks_ && tickFrequency_ > 0) {
        setSingleStep(tickFrequency_);
        setPageStep(tickFrequency_);
    }
    update();
}

void Slider::SetSnapToTicks(bool snap)
{
    snapToTicks_ = snap;
    SetTickFrequency(tickFrequency_);
}

int Slider::Snapped(int value) const
{
    if (!snapToTicks_ || tickFrequency_ <= 0)
        return value;
    const int offset = value - minimum();
    // Rounds offset / frequency to the nearest whole tick in integer arithmetic, half up. With
    // frequency 10 from 0, value 15 gives (30 + 10) / 20 = 2, so 20, and value 14 gives 38 / 20 =
    // 1, so 10.
    const int ticks = (2 * offset + tickFrequency_) / (2 * tickFrequency_);
    // The clamp keeps a maximum that is off the grid reachable: in the range 0 to 95, value 95
    // rounds to 100 and is clamped to 95.
    return std::clamp(minimum() + ticks * tickFrequency_, minimum(), maximum());
}

Slider::Geometry Slider::Layout(QSizeF size)
{
    Geometry geometry;
    const qreal half = kThumbSize / 2.0;
    geometry.start = kMargin + half;
    // At width 200, start is 4 + 9 = 13 and end is 200 - 13 = 187. The max keeps end from falling
    // below start on a narrow widget, so the travel is never negative.
    geometry.end = std::max(geometry.start, size.width() - kMargin - half);
    const qreal centreY = kMargin + half;
    // The rail reaches half a thumb past both ends of the travel, so the thumb never overhangs it.
    // At width 200 it spans x 4 to 196, and y 10 to 16 around the centre line at 13.
    geometry.rail = QRectF(geometry.start - half, centreY - kRailHeight / 2.0,
        geometry.end - geometry.start + kThumbSize, kRailHeight);
    return geometry;
}

qreal Slider::PositionOf(int value, int minimum, int maximum, const Geometry& geometry)
{
    if (maximum <= minimum)
        return geometry.start;
    const double fraction = static_cast<double>(std::clamp(value, minimum, maximum) - minimum)
        / static_cast<double>(maximum - minimum);
    return geometry.start + (geometry.end - geometry.start) * fraction;
}

int Slider::ValueAt(qreal x, int minimum, int maximum, const Geometry& geometry)
{
    // The fraction is clamped, so a drag past either end gives the minimum or the maximum. At
    // width 200 with the range 0 to 100, x 100 gives 87 / 174 = 0.5, so value 50.
    if (maximum <= minimum || geometry.end <= geometry.start)
        return minimum;
    const double fraction =
        std::clamp((x - geometry.start) / (geometry.end - geometry.start), 0.0, 1.0);
    return minimum + static_cast<int>(std::lround(fraction * (maximum - minimum)));
}

QList<qreal> Slider::TickPositions() const
{
    QList<qreal> positions;
    if (tickFrequency_ <= 0)
        return positions;
    const Geometry geometry = Layout(QSizeF(size()));
    // Ticks step up from the minimum, so a maximum that is not on the grid gets no tick of its
    // own.
    for (int value = minimum(); value <= maximum(); value += tickFrequency_)
        positions.append(PositionOf(value, minimum(), maximum(), geometry));
    return positions;
}

QSize Slider::sizeHint() const
{
    const qreal height = 2 * kMargin + kThumbSize + kTickGap + kTickLength;
    return {200, static_cast<int>(std::ceil(height))};
}

QSize Slider::minimumSizeHint() const
{
    return {static_cast<int>(2 * (kMargin + kThumbSize)), sizeHint().height()};
}

void Slider::paintEvent(QPaintEvent*)
{
    const Geometry geometry = Layout(QSizeF(size()));
    const qreal thumbX = PositionOf(sliderPosition(), minimum(), maximum(), geometry);
    const bool enabled = isEnabled();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!enabled)
        painter.setOpacity(0.45);

    const qreal radius = kRailHeight / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(ThemeColor::Border());
    painter.drawRoundedRect(geometry.rail, radius, radius);
    QRectF filled = geometry.rail;
    filled.setRight(thumbX);
    painter.setBrush(PrimaryColor());
    painter.drawRoundedRect(filled, radius, radius);

    // Tick tops sit one gap below the thumb's lowest point: 13 + 9 + 5 = 27 at the hinted height.
    const qreal tickTop = geometry.rail.center().y() + kThumbSize / 2.0 + kTickGap;
    painter.setPen(QPen(ThemeColor::Tick(), 1.0, Qt::SolidLine, Qt::RoundCap));
    for (const qreal x : TickPositions()) {
        // On the pixel grid at 1x, so the thin line stays sharp.
        const qreal crisp = std::floor(x) + 0.5;
        painter.drawLine(QPointF(crisp, tickTop), QPointF(crisp, tickTop + kTickLength));
    }

    const QPointF centre(thumbX, geometry.rail.center().y());
    const qreal half = kThumbSize / 2.0;
    if (hasFocus() && enabled) {
        QColor ring = ThemeColor::FocusRing();
        ring.setAlphaF(0.45f);
        painter.setPen(QPen(ring, 3.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, half + 2.0, half + 2.0);
    }
    const bool active = isSliderDown() || (underMouse() && enabled);
    painter.setPen(QPen(PrimaryColor(), active ? 2.5 : 2.0));
    painter.setBrush(ThemeColor::Foreground());
    painter.drawEllipse(centre, half - 1.0, half - 1.0);
}

void Slider::MoveTo(qreal x)
{
    setSliderPosition(ValueAt(x, minimum(), maximum(), Layout(QSizeF(size()))));
}

void Slider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    // A press anywhere, not only on the thumb, jumps the thumb to the pointer and starts a drag.
    setSliderDown(true);
    MoveTo(event->position().x());
}

void Slider::mouseMoveEvent(QMouseEvent* event)
{
    if (!isSliderDown()) {
        event->ignore();
        return;
    }
    event->accept();
    MoveTo(event->position().x());
}

void Slider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isSliderDown()) {
        event->ignore();
        return;
    }
    event->accept();
    // The release point is applied before the drag ends, so the final value matches where the
    // button went up.
    MoveTo(event->position().x());
    setSliderDown(false);
}

void Slider::wheelEvent(QWheelEvent* event)
{
    // An ignored wheel event goes on to the parent, so a scroll area under the pointer scrolls
    // instead.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QAbstractSlider::wheelEvent(event);
}

} // namespace Sorvane
