#pragma once

#include "Controls/AnswerButtonLook.h"

#include <QImage>
#include <QString>
#include <QVariant>
#include <QWidget>

class QPainter;

namespace Sorvane {

// A bordered box with a label that knows when it is pressed: the answer button of the
// chord-quality input. It draws itself from the look that its style classes (StyleClass.h),
// hover and press resolve to (AnswerButtonLook.h), with the label scaled uniformly to fill the
// box inside the border and padding.
//
// The widget covers the whole cell it is given; the look's margin is part of it but is neither
// drawn nor hit: presses and hover count only over the rounded box. The box's shadow falls
// outside the widget, so the parent draws it: a parent that wants the shadows calls PaintShadows
// at the start of its paintEvent, and every border asks its parent to repaint the shadow's area
// when its look or place changes.
//
// Pressed: set by a press of any button on the box and cleared by the release that follows (the
// press is accepted, so the release comes back here), or when the border is hidden. The Pressed
// signal is emitted after the state is set; its receiver may rebuild the content the border sits
// in, as long as it releases the border with deleteLater.
class PressableBorder final : public QWidget
{
    Q_OBJECT

public:
    explicit PressableBorder(QWidget* parent = nullptr);

    QString Label() const { return label_; }
    void SetLabel(const QString& label);

    // What its owner attaches to the border; the border never reads it.
    QVariant Tag() const { return tag_; }
    void SetTag(const QVariant& tag) { tag_ = tag; }

    bool IsPressed() const { return pressed_; }
    bool IsHovered() const { return hovered_; }

    // The look of the current classes, hover and press, and where its parts go at the current
    // size.
    AnswerButtonLook Look() const;
    AnswerButtonShapes Shapes() const;

    // Draws the border's shadow with the painter in the border's own coordinates. Only the part
    // outside the box is drawn: a translucent background shows what is behind it, not the shadow.
    void PaintShadow(QPainter& painter) const;
    // Draws the shadows of every visible border among the host's direct children, with the
    // painter in the host's coordinates.
    static void PaintShadows(QWidget& host, QPainter& painter);

signals:
    // A press on the box, with the buttons that are down at that moment.
    void Pressed(Qt::MouseButtons buttons);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QFont LabelFont(const AnswerButtonLook& look) const;
    QSizeF LabelTextSize(const AnswerButtonLook& look) const;
    bool HitsBox(const QPointF& position) const;
    void SetPressed(bool pressed);
    void SetHovered(bool hovered);
    // Repaints the border and the shadow it casts on its parent.
    void Refresh();
    // The shadow's extent around the widget, in the widget's coordinates.
    QRect ShadowBounds() const;

    QString label_;
    QVariant tag_;
    bool pressed_ = false;
    bool hovered_ = false;

    // The blurred shadow for the current box size, look and pixel ratio; made on first paint.
    struct ShadowCache
    {
        QSizeF box;
        qreal radius = 0;
        AnswerButtonShadow shadow;
        qreal devicePixelRatio = 0;
        QImage image;
        QPointF origin;
    };
    mutable ShadowCache shadowCache_;
};

} // namespace Sorvane
