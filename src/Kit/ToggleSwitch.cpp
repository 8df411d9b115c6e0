/*
 * Draws a checkable button as a track with a round knob, followed by the current content as its
 * text. The knob's place is a number from 0 (off) to 1 (on), which the frame animation moves along
 * an ease-out curve. ResolveLook turns that number and the widget's state into rectangles and
 * colours using its arguments alone, and paintEvent only draws them. Every change of the checked
 * state, by code or by a click, runs ShowState for the text and SlideKnob for the knob.
 */
#include "Kit/ToggleSwitch.h"

#include "Kit/Fonts.h"
#include "Kit/FrameAnimation.h"
#include "Kit/Theme.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Sorvane {
namespace {

QColor Blend(const QColor& from, const QColor& to, double amount)
{
    // Interpolates all four channels, alpha included: amount 0 gives from and 1 gives to.
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * amount),
        static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * amount),
        static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * amount),
        static_cast<float>(from.alphaF() + (to.alphaF() - from.alphaF()) * amount));
}

QColor Faded(QColor colour, bool enabled)
{
    if (!enabled)
        colour.setAlphaF(colour.alphaF() * 0.45f);
    return colour;
}

double EaseOutCubic(double t)
{
    // Starts fast and finishes slow: half way through in time, the curve has covered 1 - 0.5 cubed
    // = 0.875 of the way.
    const double u = 1.0 - t;
    return 1.0 - u * u * u;
}

} // namespace

ToggleSwitch::ToggleSwitch(QWidget* parent)
    : ToggleSwitch(QString(), QString(), parent)
{ }

ToggleSwitch::ToggleSwitch(const QString& onContent, const QString& offContent, QWidget* parent)
    : QAbstractButton(parent)
    , onContent_(onContent)
    , offContent_(offContent)
    , slide_(new FrameAnimation(this, [this](double progress) {
        // The target is read from the checked state at each frame, and the knob moves from where
        // the slide began toward it.
        const double target = isChecked() ? 1.0 : 0.0;
        knobPosition_ = slideFrom_ + (target - slideFrom_) * EaseOutCubic(progress);
        update();
    }))
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFont(Fonts::Make(Fonts::InterfaceFamilies(), kFontSize, 400));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ShowState();
}

void ToggleSwitch::SetOnContent(const QString& text)
{
    onContent_ = text;
    ShowState();
}

void ToggleSwitch::SetOffContent(const QString& text)
{
    offContent_ = text;
    ShowState();
}

ToggleSwitch::Look ToggleSwitch::ResolveLook(const State& state, QSizeF size)
{
    const double position = std::clamp(state.knobPosition, 0.0, 1.0);
    Look look;
    look.track = QRectF(kInset, (size.height() - kTrackHeight) / 2.0, kTrackWidth, kTrackHeight);
    const qreal knobSize = kTrackHeight - 4.0;
    // The knob sits 2 px inside the track at both ends. At position 1 its right edge is track.left
    // + 2 + (width - height) + (height - 4) = track.right - 2.
    const qreal travel = kTrackWidth - kTrackHeight;
    look.knob = QRectF(
        look.track.left() + 2.0 + travel * position, look.track.top() + 2.0, knobSize, knobSize);
    const qreal textLeft = look.track.right() + kTextGap;
    // The width is clamped at 0, so a widget narrower than the track gets an empty text box rather
    // than an inverted one.
    look.text = QRectF(textLeft, 0, std::max<qreal>(0, size.width() - textLeft), size.height());

    const QColor offTrack = state.hovered && state.enabled
        ? Blend(ThemeColor::StrongBorder(), ThemeColor::MutedForeground(), 0.25)
        : ThemeColor::StrongBorder();
    // The track colour moves with the knob, so half way through a slide it is an even mix of the
    // off colour and the accent.
    look.trackColor = Faded(Blend(offTrack, PrimaryColor(), position), state.enabled);
    look.knobColor = Faded(ThemeColor::Foreground(), state.enabled);
    look.textColor = state.enabled ? ThemeColor::Foreground() : ThemeColor::DisabledForeground();
    look.focusRing = state.focused && state.enabled;
    return look;
}

QSize ToggleSwitch::sizeHint() const
{
    const QFontMetrics metrics(font());
    // The wider of the two texts, so the switch does not change its width when flipped.
    const int textWidth =
        std::max(metrics.horizontalAdvance(onContent_), metrics.horizontalAdvance(offContent_));
    const qreal width = kInset + kTrackWidth + (textWidth > 0 ? kTextGap + textWidth : 0) + kInset;
    const qreal height = std::max<qreal>(kTrackHeight + 2 * kInset, metrics.height());
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

void ToggleSwitch::paintEvent(QPaintEvent*)
{
    const Look look = ResolveLook(
        {knobPosition_, isEnabled(), underMouse(), hasFocus() && !isDown()}, QSizeF(size()));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = look.track.height() / 2.0;

    if (look.focusRing) {
        QColor ring = ThemeColor::FocusRing();
        ring.setAlphaF(0.6f);
        painter.setPen(QPen(ring, 2.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(look.track.adjusted(-2, -2, 2, 2), radius + 2, radius + 2);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.trackColor);
    painter.drawRoundedRect(look.track, radius, radius);
    painter.setBrush(look.knobColor);
    painter.drawEllipse(look.knob);

    if (!text().isEmpty()) {
        painter.setPen(look.textColor);
        painter.drawText(look.text, Qt::AlignLeft | Qt::AlignVCenter, text());
    }
}

void ToggleSwitch::checkStateSet()
{
    // QAbstractButton calls this when the checked state is set from code; nextCheckState below
    // covers a click.
    QAbstractButton::checkStateSet();
    ShowState();
    SlideKnob();
}

void ToggleSwitch::nextCheckState()
{
    QAbstractButton::nextCheckState();
    ShowState();
    SlideKnob();
}

bool ToggleSwitch::hitButton(const QPoint& position) const
{
    return rect().contains(position);
}

void ToggleSwitch::ShowState()
{
    // The button's own text is what is shown, so accessibility reads the current content.
    const QString& content = isChecked() ? onContent_ : offContent_;
    if (text() != content)
        setText(content);
    updateGeometry();
    update();
}

void ToggleSwitch::SlideKnob()
{
    const double target = isChecked() ? 1.0 : 0.0;
    // A hidden switch has nothing to animate, so the knob jumps to its end and any running slide
    // stops.
    if (!isVisible()) {
        slide_->Stop();
        knobPosition_ = target;
        update();
        return;
    }
    if (knobPosition_ == target && !slide_->IsRunning())
        return;
    // The slide starts from the knob's current position, not from the far end, so a flip in the
    // middle of a slide turns the knob back smoothly.
    slideFrom_ = knobPosition_;
    slide_->Start(kKnobTravel);
}

} // namespace Sorvane
