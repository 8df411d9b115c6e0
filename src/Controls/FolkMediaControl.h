#pragma once

#include "Platform/Duration.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QAbstractSlider;

namespace Sorvane {

// A duration as the time line shows it: two-digit minutes and seconds of the hour, "mm:ss";
// hours are dropped, so 1 h 2 min 3 s reads "02:03". A negative duration shows its size.
QString FormatMinutesSeconds(Duration duration);

// The transport bar for folk melody playback: the elapsed time, a position slider and the total
// time in one line, and below it the segmented 0.25x / 0.5x / 1x speed buttons.
//
// Binding it (the folk media state lives in the game; the seek goes through the view model):
//   Bind::OneWay(bar, game, GameAccessors::FolkMediaDuration,
//       [&bar](Duration d) { bar.SetFolkMediaDuration(d); });
//   Bind::OneWay(bar, game, GameAccessors::FolkMediaProgress,
//       [&bar](Duration p) { bar.SetFolkMediaProgress(p); });
//   Bind::TwoWay(bar, game, GameAccessors::PlaybackSpeed,
//       [&bar](float s) { bar.SetPlaybackSpeed(s); }, &FolkMediaControl::PlaybackSpeedChanged);
//   bar.SetSeekCommand([&viewModel](double ms) { viewModel.FolkMediaSeek(ms); });
//
// The slider works in milliseconds: its range is 0 to the duration and it follows the progress,
// kept within that range. Every change of its position, the user's moves and the progress
// arriving alike, is judged by the seek rule: a move of more than 100 ms runs the seek command
// with the new position and makes the bar ignore the next change, whatever its size (the progress
// catching up with the seek); a move of 100 ms or less does nothing. Without a seek command
// nothing is run and nothing is ignored.
//
// A speed button sets PlaybackSpeed to its speed and marks itself "Primary" and the other two
// "Secondary" (style classes). A speed set from elsewhere marks nothing: the marking made at
// construction, 1x, matches the game's default speed.
class FolkMediaControl final : public QWidget
{
    Q_OBJECT

public:
    // Run with the slider's new position in milliseconds.
    using Command = std::function<void(double milliseconds)>;

    static constexpr std::array<float, 3> kSpeeds{0.25f, 0.5f, 1.0f};

    explicit FolkMediaControl(QWidget* parent = nullptr);

    Duration FolkMediaDuration() const { return duration_; }
    void SetFolkMediaDuration(Duration value);

    Duration FolkMediaProgress() const { return progress_; }
    void SetFolkMediaProgress(Duration value);

    // 0 until a speed is set; equal values (NaN included) are no change.
    float PlaybackSpeed() const { return playbackSpeed_; }
    void SetPlaybackSpeed(float value);

    const Command& SeekCommand() const { return seekCommand_; }
    void SetSeekCommand(Command value) { seekCommand_ = std::move(value); }

    // The slider's position and range in milliseconds.
    double Position() const { return position_; }
    double PositionMaximum() const { return maximum_; }

    // The parts, for tests and screenshots.
    QAbstractSlider& PositionSlider() const { return *slider_; }
    QLabel& ElapsedText() const { return *elapsed_; }
    QLabel& TotalText() const { return *total_; }
    QPushButton& SpeedButton(std::size_t index) const { return *speedButtons_.at(index); }

signals:
    // Every change of PlaybackSpeed, the speed buttons' included.
    void PlaybackSpeedChanged(float speed);

private:
    // The position the slider is asked to take (the progress, or the user's move), before it is
    // kept within the range.
    void RequestPosition(double milliseconds);
    void ApplyPosition();
    void OnPositionChanged(double previous, double current);
    void OnSpeedButtonClicked(std::size_t index);

    Duration duration_{};
    Duration progress_{};
    float playbackSpeed_ = 0;
    Command seekCommand_;

    double requested_ = 0;
    double position_ = 0;
    double maximum_ = 0;
    // Set by a seek, cleared by the change that follows it.
    bool ignoreNextChange_ = false;

    QLabel* elapsed_;
    QAbstractSlider* slider_;
    QLabel* total_;
    std::array<QPushButton*, 3> speedButtons_{};
};

} // namespace Sorvane
