// Draws the program's window icon: a circle of fifths, twelve segments around a dark disc, the
// tonic at the top in the accent colour and its two neighbours (the fourth and the fifth) half
// lit, on a rounded square shading like the main view.
//   window-icon <output.png>
// Writes a 256 x 256 image with 8-bit alpha. Needs no display: nothing but shapes is drawn.
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr int kSize = 256;
constexpr double kCentre = kSize / 2.0;
constexpr double kCorner = 56.0;
constexpr double kOuterRadius = 104.0;
constexpr double kInnerRadius = 62.0;
constexpr double kGapDegrees = 4.0;
constexpr double kCoreRadius = 24.0;

const QColor kAccent = QColor::fromRgba(0xFFFACE68);
const QColor kSegment(0x2E, 0x32, 0x6B);

// One twelfth of the ring, centred on the given angle (degrees clockwise from twelve o'clock),
// with a gap on each side.
QPainterPath Segment(double centreDegrees)
{
    const double half = 15.0 - kGapDegrees / 2.0;
    // QPainterPath counts angles anticlockwise from three o'clock.
    const double start = 90.0 - (centreDegrees + half);
    const double sweep = 2.0 * half;
    const QRectF outer(
        kCentre - kOuterRadius, kCentre - kOuterRadius, 2 * kOuterRadius, 2 * kOuterRadius);
    const QRectF inner(
        kCentre - kInnerRadius, kCentre - kInnerRadius, 2 * kInnerRadius, 2 * kInnerRadius);
    QPainterPath path;
    path.arcMoveTo(outer, start);
    path.arcTo(outer, start, sweep);
    path.arcTo(inner, start + sweep, -sweep);
    path.closeSubpath();
    return path;
}

QImage Draw()
{
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    QLinearGradient ground(QPointF(0, 0), QPointF(kSize, kSize));
    ground.setColorAt(0.35, QColor(0x0A, 0x0A, 0x0A));
    ground.setColorAt(1.0, QColor(0x15, 0x17, 0x3D));
    painter.setBrush(ground);
    painter.drawRoundedRect(QRectF(4, 4, kSize - 8, kSize - 8), kCorner, kCorner);

    for (int step = 0; step < 12; ++step) {
        QColor colour = kSegment;
        if (step == 0)
            colour = kAccent;
        else if (step == 1 || step == 11)
            colour = QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 110);
        painter.setBrush(colour);
        painter.drawPath(Segment(step * 30.0));
    }

    painter.setBrush(kAccent);
    painter.drawEllipse(QPointF(kCentre, kCentre), kCoreRadius, kCoreRadius);
    painter.end();
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: window-icon <output.png>\n", stderr);
        return 2;
    }
    if (!Draw().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "window-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
