#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTransform>

namespace Sorvane {

// How an answer button of the chord-quality input looks in one state. A pure function of the
// button's style classes, hover and press gives it; the button only paints what it says.

// The classes that select the look.
namespace AnswerButtonClass {
inline const QString kButton = QStringLiteral("quality-input-button");
inline const QString kCorrect = QStringLiteral("game-correct");
inline const QString kIncorrect = QStringLiteral("game-incorrect");
} // namespace AnswerButtonClass

struct AnswerButtonShadow
{
    QPointF offset;
    // The blur radius as box shadows give it: the shadow fades out over about this distance.
    qreal blur = 0;
    // Fully transparent: no shadow.
    QColor color{Qt::transparent};

    bool operator==(const AnswerButtonShadow&) const = default;
};

struct AnswerButtonLook
{
    // The background's colour and the opacity of the background alone: the border and the label
    // are never dimmed with it.
    QColor background;
    qreal backgroundOpacity = 1.0;
    QColor border;
    qreal borderThickness = 0;
    qreal cornerRadius = 0;
    // Outside the button, on every side: neither drawn nor hit.
    qreal margin = 0;
    // Between the border and the label, on every side.
    qreal padding = 0;
    AnswerButtonShadow shadow;
    // About the centre of the button.
    qreal scale = 1.0;
    // An invalid colour stands for the widget's own text colour.
    QColor labelColor;
    qreal labelPixelSize = 14;
    int labelWeight = 400;

    bool operator==(const AnswerButtonLook&) const = default;
};

// The look of a button with these classes. Without "quality-input-button" a button is a bare
// box: nothing but its label, at the widget's own colour. With it: the pink background at 0.7
// (green or red at full opacity for "game-correct" or "game-incorrect", red winning when both
// are present, and kept while hovered), the translucent border turning white on hover, the soft
// shadow, and 98 % scale while pressed.
AnswerButtonLook ResolveAnswerButtonLook(const QStringList& classes, bool hovered, bool pressed);

// Where the parts of a button of the given size go, in the button's own coordinates.
struct AnswerButtonShapes
{
    // The button's box: the size less the margin. Never negative.
    QRectF body;
    // The centre line of the border (the body inset by half the thickness) and its corner radius.
    // The background fills the same rounded rectangle, so it reaches under the border.
    QRectF borderLine;
    qreal borderRadius = 0;
    // Inside the border and the padding: the box the label is fitted into.
    QRectF content;
    // The pressed scale about the body's centre; applies to everything the button draws.
    QTransform transform;
    // The label's text box (its advance width by its line height) scaled uniformly to fill the
    // content box and centred in it; the scale is 0 when there is nothing to fit.
    QRectF label;
    qreal labelScale = 0;
};

AnswerButtonShapes LayOutAnswerButton(
    const AnswerButtonLook& look, const QSizeF& size, const QSizeF& labelTextSize);

} // namespace Sorvane
