#pragma once

#include "Controls/CircleOfFifthsScene.h"
#include "Controls/GameInputControl.h"
#include "Kit/AnimationClock.h"
#include "Models/Chord.h"
#include "Models/GameMode.h"
#include "Models/ScaleMode.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

class QMouseEvent;

namespace Sorvane {

class FrameAnimation;

// The degree answer input: twelve coloured segments by fifths around the tonic, a ring of note
// names that turns to a new tonic, and in the questioning modes a repeat symbol in the centre.
//
// Pointer: hovering a segment marks its rim; pressing it (any button) fills it and sounds its
// degree in the tonic and octave, in Diatonics its triad (or nothing, for a degree outside the
// mode), for as long as it is held; a left-button press also writes a new CircleIndexResponse to
// UserResponse. Every release silences exactly what its press sounded, whatever changed
// meanwhile, and withdraws the answer (UserResponse none). A second press while one is held
// silences the first; hiding or disabling the control, which takes the release from it, releases
// as a release does. A press on the centre disc runs RepeatCommand, in every mode. A finger
// presses as the left button and never hovers. Every press is accepted, so its release comes
// back here. Sound goes to SharedAudioDriver, which must be installed before the first press.
//
// Painting: the list of CircleOfFifthsScene is drawn with antialiasing at the device's pixel
// ratio. Everything off the note ring is kept as an image between frames, and a change repaints
// only the segments, ring or centre it touches.
//
// Geometry: the circle fills the contents rectangle (see CircleOfFifthsScene). The hover band
// reaches 5 beyond the circle, so give the control contents margins of at least 5 rather than a
// layout margin, or the band is cut where the circle touches the edge.
//
// A tonic change turns the note ring, eased, by the shorter way round (six fifths clockwise), for
// 300 ms per fifth between 300 and 1000 ms; a change during a turn starts a new one from the old
// ring. A frame timer runs only while the ring turns.
class CircleOfFifths final : public GameInputControl<std::string>
{
    Q_OBJECT

public:
    explicit CircleOfFifths(QWidget* parent = nullptr);

    // The mode the user chose: the repeat symbol shows in Interactive, Melody and Diatonics, and
    // Diatonics names and sounds triads. Freeplay by default.
    Sorvane::GameMode GameMode() const { return gameMode_; }
    void SetGameMode(Sorvane::GameMode value);
    // The mode whose triads Diatonics names and sounds; Ionian by default.
    Sorvane::ScaleMode ScaleMode() const { return scaleMode_; }
    void SetScaleMode(Sorvane::ScaleMode value);
    // The octave presses sound in; 0 by default.
    std::int32_t Octave() const { return octave_; }
    void SetOctave(std::int32_t value) { octave_ = value; }

    // The cubic ease-in-out curve over [0, 1]: 4x³ up to the middle, then its mirror image.
    static double EaseInOutCubic(double x)
    {
        if (x < 0.5)
            return 4 * x * x * x;
        const double rest = -2 * x + 2;
        return 1 - rest * rest * rest / 2;
    }
    static QPointF PointOnCircle(QPointF centre, double angle, double radius)
    {
        return CircleOfFifthsScene::PointOnCircle(centre, angle, radius);
    }

    // What is drawn now, and the state it comes from.
    CircleOfFifthsLook Look() const;
    const CircleOfFifthsScene& Scene() const;
    Key DisplayedTonic() const { return displayedTonic_; }
    double RotationOffset() const { return rotationOffset_; }
    double RotationTarget() const { return rotationTarget_; }
    std::chrono::duration<double, std::milli> RotationDuration() const { return rotationDuration_; }
    std::optional<int> PressedSegment() const { return pressedSegment_; }
    std::optional<int> HoveredSegment() const { return hoveredSegment_; }
    bool RepeatHovered() const { return repeatHovered_; }

    // The frame driver of the note ring; tests give it a clock of their own and tick it.
    FrameAnimation& RotationAnimation() { return *rotation_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

    void OnAnswerStateChanged() override;
    void DrawFunc() override { Repaint(); }
    void OnTonicChanged(Key previous) override;

private:
    // A key (a single note), a triad, or nothing.
    using Sounding = std::variant<std::monostate, std::int32_t, Chord>;

    // Requests a repaint of what a change of the look may have changed.
    void Repaint();
    void UpdateFixedLayer(const CircleOfFifthsScene& scene, qreal ratio);
    void HitTest(QPointF point, bool press, bool leftButton);
    void PressRepeatButton();
    void HoverRepeatButton(bool hovered);
    void PressSegment(int index, bool leftButton);
    Sounding Sound(int index) const;
    void Release();
    void ReleaseHeld();
    void StepRotation(double progress);

    Sorvane::GameMode gameMode_ = Sorvane::GameMode::Freeplay;
    Sorvane::ScaleMode scaleMode_ = Sorvane::ScaleMode::Ionian;
    std::int32_t octave_ = 0;
    QColor outline_;

    Key displayedTonic_ = Key::C;
    double rotationOffset_ = 0.0;
    double rotationTarget_ = 0.0;
    std::chrono::duration<double, std::milli> rotationDuration_{0};
    // A child: stops and goes with the control.
    FrameAnimation* rotation_;

    std::optional<int> pressedSegment_;
    std::optional<int> hoveredSegment_;
    bool repeatHovered_ = false;
    // What the held press sounds, released as it is.
    Sounding held_;

    mutable std::optional<CircleOfFifthsScene> scene_;

    // A look in its contents rectangle.
    struct LookKey
    {
        CircleOfFifthsLook look;
        QRect contents;

        bool operator==(const LookKey&) const = default;
    };
    // The look that the repaints requested so far will show.
    std::optional<LookKey> requested_;

    // Everything but the note ring, drawn at the device's resolution: while the ring turns only
    // the ring is drawn anew, a repaint at rest draws little more than this image, and a change
    // of a segment redraws that segment's part of it. The key says what the image shows; none
    // when it shows nothing valid.
    QImage fixedLayerImage_;
    std::optional<LookKey> fixedLayerKey_;
};

} // namespace Sorvane
