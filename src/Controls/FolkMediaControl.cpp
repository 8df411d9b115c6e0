/*
 * Builds the folk player's time line and speed buttons, and keeps the slider, the time texts and
 * seek requests in step. Duration and progress arrive through their setters, which update the
 * texts and lead into RequestPosition, as slider drags do. ApplyPosition clamps the request to
 * 0..maximum_ and moves the slider with its signals blocked, so the change does not re-enter. It
 * then hands the change to OnPositionChanged, which calls seekCommand_ only for jumps over 100 ms
 * and ignores the change after each seek. The speed buttons set the playback speed and move the
 * Primary style to the chosen button.
 */
#include "Controls/FolkMediaControl.h"

#include "Converters/TimeSpanToMillisecondsConverter.h"
#include "Kit/Fonts.h"
#include "Kit/Slider.h"
#include "Kit/StyleClass.h"
#include "Platform/ValueEquality.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Sorvane {

namespace {

constexpr qreal kTimePixelSize = 20;
// A change of up to 100 ms counts as ordinary progress, not as a seek.
constexpr double kSeekThresholdMs = 100;

const QString kPrimary = QStringLiteral("Primary");
const QString kSecondary = QStringLiteral("Secondary");

// The speed buttons join into one segmented group: only the outer corners are rounded.
constexpr std::array<const char*, 3> kCorners{
    "QPushButton { border-top-left-radius: 10px; border-top-right-radius: 0px;"
    " border-bottom-right-radius: 0px; border-bottom-left-radius: 10px; }",
    "QPushButton { border-radius: 0px; }",
    "QPushButton { border-top-left-radius: 0px; border-top-right-radius: 10px;"
    " border-bottom-right-radius: 10px; border-bottom-left-radius: 0px; }",
};
constexpr std::array<const char*, 3> kCaptions{"0.25x", "0.5x", "1x"};

// The slider itself counts whole milliseconds.
int SliderUnits(double milliseconds)
{
    // Clamping before the cast keeps the conversion within int: 1500.6 gives 1501, and -20 gives
    // 0.
    return static_cast<int>(std::clamp(
        std::round(milliseconds), 0.0, static_cast<double>(std::numeric_limits<int>::max())));
}

QLabel* MakeTimeText()
{
    auto* label = new QLabel(FormatMinutesSeconds(Duration::zero()));
    label->setFont(Fonts::Make(Fonts::InterfaceFamilies(), kTimePixelSize));
    // This 15 top margin is the offset the slider box matches.
    label->setContentsMargins(0, 15, 0, 0);
    return label;
}

} // namespace

QString FormatMinutesSeconds(Duration duration)
{
    constexpr auto kTicksPerMinute = std::chrono::duration_cast<Duration>(std::chrono::minutes(1));
    constexpr auto kTicksPerSecond = std::chrono::duration_cast<Duration>(std::chrono::seconds(1));
    // The parts of a negative duration are negative too; the text shows their size.
    const auto minutes = std::llabs(duration / kTicksPerMinute % 60);
    const auto seconds = std::llabs(duration / kTicksPerSecond % 60);
    return QStringLiteral("%1:%2")
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}

FolkMediaControl::FolkMediaControl(QWidget* parent)
    : QWidget(parent)
    , elapsed_(MakeTimeText())
    , slider_(new Slider)
    , total_(MakeTimeText())
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* timeLine = new QHBoxLayout;
    timeLine->setContentsMargins(20, 0, 20, 0);
    timeLine->setSpacing(20);
    timeLine->addWidget(elapsed_);
    // The slider's track lines up with the middle of the time texts, which sit 15 lower.
    auto* sliderBox = new QVBoxLayout;
    sliderBox->setContentsMargins(0, 15, 0, 0);
    sliderBox->addWidget(slider_);
    timeLine->addLayout(sliderBox, 1);
    timeLine->addWidget(total_);
    root->addLayout(timeLine);

    // The range stays 0..0, and the slider at 0, until a duration arrives.
    slider_->setRange(0, 0);
    connect(slider_, &QAbstractSlider::valueChanged, this,
        [this](int value) { RequestPosition(value); });

    auto* speedLine = new QHBoxLayout;
    speedLine->setSpacing(0);
    speedLine->addStretch(1);
    for (std::size_t i = 0; i < speedButtons_.size(); ++i) {
        auto* button = new QPushButton(QString::fromLatin1(kCaptions[i]));
        button->setStyleSheet(QString::fromLatin1(kCorners[i]));
        // Only the button whose speed is 1 starts as Primary.
        StyleClass::Add(*button, SameValue(kSpeeds[i], 1.0f) ? kPrimary : kSecondary);
        connect(button, &QPushButton::clicked, this, [this, i] { OnSpeedButtonClicked(i); });
        speedButtons_[i] = button;
        speedLine->addWidget(button);
    }
    speedLine->addStretch(1);
    root->addLayout(speedLine);
}

void FolkMediaControl::SetFolkMediaDuration(Duration value)
{
    if (duration_ == value)
        return;
    duration_ = value;
    total_->setText(FormatMinutesSeconds(value));
    // A negative duration gives a maximum of 0.
    maximum_ = std::max(0.0, TimeSpanToMillisecondsConverter::Convert(value));
    {
        // setMaximum can pull the slider's value down and emit valueChanged. Blocking stops that
        // echo from becoming a request, and ApplyPosition below moves the position instead.
        const QSignalBlocker blocker(slider_);
        slider_->setMaximum(SliderUnits(maximum_));
    }
    // A shorter range may move the position.
    ApplyPosition();
}

void FolkMediaControl::SetFolkMediaProgress(Duration value)
{
    if (progress_ == value)
        return;
    progress_ = value;
    elapsed_->setText(FormatMinutesSeconds(value));
    // Playback progress goes through the same request path as a drag, so a large jump here also
    // reaches seekCommand_.
    RequestPosition(TimeSpanToMillisecondsConverter::Convert(value));
}

void FolkMediaControl::SetPlaybackSpeed(float value)
{
    if (SameValue(playbackSpeed_, value))
        return;
    playbackSpeed_ = value;
    emit PlaybackSpeedChanged(value);
}

void FolkMediaControl::RequestPosition(double milliseconds)
{
    // The request is kept unclamped, so a later, longer duration can still reach it. Example: 5000
    // with a maximum of 3000 sits at 3000, then moves to 5000 once the maximum becomes 6000.
    requested_ = milliseconds;
    ApplyPosition();
}

void FolkMediaControl::ApplyPosition()
{
    const double position = std::clamp(requested_, 0.0, maximum_);
    // An unchanged position neither moves the slider nor counts toward a seek.
    if (position == position_)
        return;
    const double previous = position_;
    position_ = position;
    {
        const QSignalBlocker blocker(slider_);
        slider_->setValue(SliderUnits(position));
    }
    OnPositionChanged(previous, position);
}

void FolkMediaControl::OnPositionChanged(double previous, double current)
{
    // The change after a seek is dropped, however large it is, and the flag clears.
    if (ignoreNextChange_) {
        ignoreNextChange_ = false;
        return;
    }
    // For example, a move from 1000 to 1080 seeks nothing, while a move from 1000 to 4000 calls
    // seekCommand_(4000) when one is set.
    if (std::abs(current - previous) <= kSeekThresholdMs || !seekCommand_)
        return;
    seekCommand_(current);
    ignoreNextChange_ = true;
}

void FolkMediaControl::OnSpeedButtonClicked(std::size_t index)
{
    const float speed = kSpeeds[index];
    SetPlaybackSpeed(speed);
    for (std::size_t i = 0; i < speedButtons_.size(); ++i) {
        const bool chosen = SameValue(kSpeeds[i], speed);
        // The chosen button loses Secondary and gains Primary; every other button does the
        // reverse.
        StyleClass::Remove(*speedButtons_[i], chosen ? kSecondary : kPrimary);
        StyleClass::Add(*speedButtons_[i], chosen ? kPrimary : kSecondary);
    }
}

} // namespace Sorvane
