#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QRectF>

#include <chrono>

namespace Sorvane {

class FrameAnimation;

// An on/off switch: a pill with a round knob and a text to its right, the on-content while it is
// on and the off-content while it is off. Checkable; a click anywhere on it or Space while it has
// the focus flips it. The knob slides to its new side, also when the state is set from code
// (a binding applying the model's value); a switch that is not on screen jumps there.
class ToggleSwitch final : public QAbstractButton
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kKnobTravel{150};
    static constexpr qreal kTrackWidth = 44;
    static constexpr qreal kTrackHeight = 24;
    // Room around the track for the focus ring.
    static constexpr qreal kInset = 3;
    static constexpr qreal kTextGap = 10;
    static constexpr qreal kFontSize = 14;

    explicit ToggleSwitch(QWidget* parent = nullptr);
    ToggleSwitch(const QString& onContent, const QString& offContent, QWidget* parent = nullptr);

    QString OnContent() const { return onContent_; }
    void SetOnContent(const QString& text);
    QString OffContent() const { return offContent_; }
    void SetOffContent(const QString& text);

    // Where the knob is drawn: 0 at the off side, 1 at the on side, in between while it slides.
    double KnobPosition() const { return knobPosition_; }
    // The knob's slide, for a test to time it on a clock of its own.
    FrameAnimation& KnobAnimation() const { return *slide_; }

    // What the switch draws, from its state and size alone.
    struct Look
    {
        QRectF track;
        QRectF knob;
        QRectF text;
        QColor trackColor;
        QColor knobColor;
        QColor textColor;
        bool focusRing = false;
    };
    struct State
    {
        double knobPosition = 0;
        bool enabled = true;
        bool hovered = false;
        bool focused = false;
    };
    static Look ResolveLook(const State& state, QSizeF size);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void checkStateSet() override;
    void nextCheckState() override;
    bool hitButton(const QPoint& position) const override;

private:
    void ShowState();
    void SlideKnob();

    QString onContent_;
    QString offContent_;
    double knobPosition_ = 0;
    double slideFrom_ = 0;
    FrameAnimation* slide_;
};

} // namespace Sorvane
