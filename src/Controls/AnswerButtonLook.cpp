/*
 * Turns a button's style classes, hover and press into a look, then turns that look and a size
 * into the boxes, transform and label fit the button paints. ResolveAnswerButtonLook layers the
 * answer defaults, the correct and incorrect colours, then hover and press; LayOutAnswerButton
 * derives each box from the one outside it, margin first.
 */
#include "Controls/AnswerButtonLook.h"

#include <algorithm>

namespace Sorvane {

namespace {

constexpr QRgb kPink = 0xFFE13F7C;
constexpr QRgb kGreen = 0xFF48A111;
constexpr QRgb kRed = 0xFFC40C0C;
constexpr QRgb kBorder = 0x66FFFFFF;
constexpr QRgb kHoverBorder = 0xFFFFFFFF;
constexpr QRgb kShadow = 0x70000000;

constexpr qreal kPinkOpacity = 0.7;
constexpr qreal kPressedScale = 0.98;

} // namespace

AnswerButtonLook ResolveAnswerButtonLook(const QStringList& classes, bool hovered, bool pressed)
{
    AnswerButtonLook look;
    if (!classes.contains(AnswerButtonClass::kButton))
        return look;

    // Later rules win where they set the same part: the answer colours replace the background
    // (and its opacity, the brush being a new one), hover touches only the border and the shadow.
    look.background = QColor::fromRgba(kPink);
    look.backgroundOpacity = kPinkOpacity;
    look.border = QColor::fromRgba(kBorder);
    look.borderThickness = 2;
    look.cornerRadius = 14;
    look.margin = 8;
    look.padding = 16;
    look.shadow = {QPointF(0, 10), 22, QColor::fromRgba(kShadow)};
    look.labelColor = Qt::white;
    look.labelPixelSize = 28;
    look.labelWeight = 600;
    if (classes.contains(AnswerButtonClass::kCorrect)) {
        look.background = QColor::fromRgba(kGreen);
        look.backgroundOpacity = 1.0;
    }
    if (classes.contains(AnswerButtonClass::kIncorrect)) {
        look.background = QColor::fromRgba(kRed);
        look.backgroundOpacity = 1.0;
    }
    if (hovered)
        look.border = QColor::fromRgba(kHoverBorder);
    if (pressed)
        look.scale = kPressedScale;
    return look;
}

AnswerButtonShapes LayOutAnswerButton(
    const AnswerButtonLook& look, const QSizeF& size, const QSizeF& labelTextSize)
{
    const auto inset = [](const QRectF& rect, qreal by) {
        // Shrinks towards the centre and stops at nothing rather than turning inside out.
        const qreal dx = std::min(by, rect.width() / 2);
        const qreal dy = std::min(by, rect.height() / 2);
        return rect.adjusted(dx, dy, -dx, -dy);
    };

    AnswerButtonShapes shapes;
    shapes.body = inset(QRectF(QPointF(0, 0), size), look.margin);
    shapes.borderLine = inset(shapes.body, look.borderThickness / 2);
    // The radius is taken at the border's centre line, so it shrinks by half the thickness: 14
    // less 1 gives 13.
    shapes.borderRadius = std::max<qreal>(0, look.cornerRadius - look.borderThickness / 2);
    shapes.content = inset(shapes.body, look.borderThickness + look.padding);

    const QPointF centre = shapes.body.center();
    // Moves the body's centre to the origin, scales, and moves it back, so a pressed button
    // shrinks towards its middle.
    shapes.transform = QTransform::fromTranslate(-centre.x(), -centre.y())
        * QTransform::fromScale(look.scale, look.scale)
        * QTransform::fromTranslate(centre.x(), centre.y());

    // An empty text size leaves the label box empty and the scale at 0; otherwise the smaller
    // ratio fits the whole text undistorted, e.g. text 100 by 20 into content 150 by 60 scales by
    // 1.5 to 150 by 30.
    if (labelTextSize.width() > 0 && labelTextSize.height() > 0) {
        shapes.labelScale = std::min(shapes.content.width() / labelTextSize.width(),
            shapes.content.height() / labelTextSize.height());
        const QSizeF scaled = labelTextSize * shapes.labelScale;
        shapes.label = QRectF(shapes.content.center().x() - scaled.width() / 2,
            shapes.content.center().y() - scaled.height() / 2, scaled.width(), scaled.height());
    }
    return shapes;
}

} // namespace Sorvane
