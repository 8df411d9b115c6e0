/*
 * Lays out and paints the half-circle percentage gauge declared alongside. LayOutCircularProgress
 * turns the contents size and the arc's shown value into a circle, its endpoints and a sweep
 * angle. paintEvent draws the grey track, then the target value as text, then the coloured arc on
 * top of both. SetProgress stores the target and restarts the sweep. Each sweep frame then sets
 * shownValue_ to the target scaled by an eased fraction, so the arc grows while the text already
 * reads the target.
 */
#include "Controls/CircularProgress.h"

#include "Controls/CircleOfFifths.h"
#include "Kit/Fonts.h"
#include "Kit/Theme.h"
#include "Platform/ValueEquality.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace Sorvane {

namespace {

// A stroke is centred on its path, so half this width (5) spills outside the box; the kOverhang
// contents margins leave room for it.
constexpr qreal kPenWidth = 10;
constexpr qreal kTextPixelSize = 25;
constexpr QRgb kTrackColor = 0xFFD3D3D3;
constexpr qreal kTrackOpacity = 0.7;
constexpr int kOverhang = 5;
constexpr QSize kGaugeSize{200, 100};

QPen ArcPen(const QColor& color)
{
    QPen pen(color, kPenWidth);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setMiterLimit(10);
    return pen;
}

// The path begins at the circle's 180-degree point, the bottom-left corner, so arcTo adds no
// joining line before the arc.
QPainterPath Arc(const CircularProgressShapes& shapes, qreal degrees)
{
    QPainterPath path(shapes.start);
    // Qt counts angles anticlockwise from three o'clock: the start is at 180 degrees, and a
    // clockwise sweep on the screen is a negative one.
    path.arcTo(shapes.circle, 180, -degrees);
    return path;
}

} // namespace

// Worked example for a 200 x 100 box: r = 100, the circle is (0, 0, 200, 200) centred on (100,
// 100). A value of 50 gives a = pi/2, fillEnd (100, 0) and 90 degrees; a value of 100 gives
// fillEnd (200, 100) and 180 degrees. Values are not clamped, so 150 gives 270 degrees.
CircularProgressShapes LayOutCircularProgress(const QSizeF& box, double shownValue)
{
    const qreal r = box.width() / 2;
    const qreal h = box.height();
    const double a = shownValue / 100 * std::numbers::pi;
    CircularProgressShapes shapes;
    shapes.circle = QRectF(0, h - r, 2 * r, 2 * r);
    shapes.start = QPointF(0, h);
    shapes.trackEnd = QPointF(box.width(), h);
    shapes.fillEnd = QPointF(r - r * std::cos(a), h - r * std::sin(a));
    shapes.fillDegrees = shownValue / 100 * 180;
    return shapes;
}

QString CircularProgressText(float value)
{
    QLocale locale;
    // The default number options include group separators; adding OmitGroupSeparator makes 1234.5
    // read "1234.5%".
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(static_cast<double>(value), 'f', 1) + QLatin1Char('%');
}

CircularProgress::CircularProgress(QWidget* parent)
    : QWidget(parent)
    , fillColor_(PrimaryColor())
    , sweep_(new FrameAnimation(this, [this](double progress) { OnSweepFrame(progress); }))
{
    setContentsMargins(kOverhang, kOverhang, kOverhang, kOverhang);
}

void CircularProgress::SetProgress(float value)
{
    if (SameValue(progress_, value))
        return;
    progress_ = value;
    // The arc keeps its length until the first frame; the text shows the new value at once.
    sweep_->Start(kSweepDuration);
    update();
}

void CircularProgress::OnSweepFrame(double progress)
{
    // The last frame takes progress_ itself rather than an eased product, so the sweep ends
    // exactly on the target. Each sweep scales progress_ up from zero, not from the previous shown
    // value.
    shownValue_ = progress >= 1.0 ? progress_
                                  : static_cast<float>(static_cast<double>(progress_)
                                      * CircleOfFifths::EaseInOutCubic(progress));
    update();
}

QSize CircularProgress::sizeHint() const
{
    return kGaugeSize.grownBy(contentsMargins());
}

void CircularProgress::paintEvent(QPaintEvent*)
{
    // The box is the contents rectangle; translating the painter to its top-left lets the layout
    // work in box coordinates from (0, 0).
    const QRectF box = contentsRect();
    const CircularProgressShapes shapes = LayOutCircularProgress(box.size(), shownValue_);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(box.topLeft());
    painter.setBrush(Qt::NoBrush);

    QColor track = QColor::fromRgba(kTrackColor);
    track.setAlphaF(kTrackOpacity);
    painter.setPen(ArcPen(track));
    // The track goes first, then the text, then the fill, so the coloured arc lies over both where
    // they meet.
    painter.drawPath(Arc(shapes, 180));

    // The target value, centred in the box by its advance and line height.
    const QString text = CircularProgressText(progress_);
    const QFont font = Fonts::Make(Fonts::ArialFamilies(), kTextPixelSize, 400);
    const QFontMetricsF metrics(font, this);
    // For example, a 200 x 100 box with text 60 wide and a line spacing of 30 puts the text's
    // top-left at (70, 35).
    const QPointF topLeft((box.width() - metrics.horizontalAdvance(text)) / 2,
        (box.height() - metrics.lineSpacing()) / 2);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // drawText takes a baseline point, so the ascent is added to the top of the line.
    painter.drawText(topLeft + QPointF(0, metrics.ascent()), text);

    painter.setPen(ArcPen(fillColor_));
    painter.drawPath(Arc(shapes, shapes.fillDegrees));
}

} // namespace Sorvane
