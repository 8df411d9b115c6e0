#include "Controls/CircleOfFifths.h"

#include "Kit/FrameAnimation.h"
#include "Kit/Theme.h"
#include "Models/CircleIndexResponse.h"
#include "Models/MusicTheory.h"
#include "Models/SharedAudioDriver.h"

#include <QEvent>
#include <QHideEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTouchEvent>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <cstdlib>

namespace Sorvane {
namespace {

constexpr double kStepMs = 300.0;
constexpr double kLongestTurnMs = 1000.0;

QColor OutlineFor(AnswerState state)
{
    switch (state) {
    case AnswerState::Correct:
        return QColor::fromRgb(0x48, 0xA1, 0x11);
    case AnswerState::Incorrect:
        return QColor::fromRgb(0xC4, 0x0C, 0x0C);
    case AnswerState::Neutral:
        break;
    }
    return PrimaryColor();
}

void Draw(QPainter& painter, const CircleOfFifthsScene::Element& element)
{
    if (element.text.isEmpty()) {
        painter.setPen(element.pen);
        painter.setBrush(element.fill ? QBrush(*element.fill) : QBrush(Qt::NoBrush));
        painter.drawPath(element.path);
    } else {
        painter.setPen(element.color);
        painter.setFont(element.font);
        painter.drawText(QPointF(element.box.left(), element.baseline), element.text);
    }
}

} // namespace

CircleOfFifths::CircleOfFifths(QWidget* parent)
    : GameInputControl<std::string>(parent)
    // The outline starts in the accent colour, although the answer state starts Correct: the
    // game's first round brings the first change.
    , outline_(PrimaryColor())
    , rotation_(new FrameAnimation(this, [this](double progress) { StepRotation(progress); }))
{
    setMouseTracking(true);
    // Touches are taken as they are rather than as the mouse events Qt would make of them, which
    // would hover.
    setAttribute(Qt::WA_AcceptTouchEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CircleOfFifths::SetGameMode(Sorvane::GameMode value)
{
    if (value == gameMode_)
        return;
    gameMode_ = value;
    Repaint();
}

void CircleOfFifths::SetScaleMode(Sorvane::ScaleMode value)
{
    if (value == scaleMode_)
        return;
    scaleMode_ = value;
    Repaint();
}

CircleOfFifthsLook CircleOfFifths::Look() const
{
    CircleOfFifthsLook look;
    look.gameMode = gameMode_;
    look.scaleMode = scaleMode_;
    look.displayedTonic = displayedTonic_;
    look.rotationOffset = rotationOffset_;
    look.outline = outline_;
    if (const auto& options = IncludedMultiSelectable()) {
        for (const auto& option : *options) {
            const auto position =
                MusicTheory::IndexOf(MusicTheory::DegreesByFifths, option->Label());
            if (position >= 0 && option->IsSelected())
                look.included[static_cast<std::size_t>(position)] = true;
        }
    }
    look.pressedSegment = pressedSegment_;
    if (const auto* revealed = dynamic_cast<const CircleIndexResponse*>(GameResponse().get()))
        look.revealedSegment = revealed->Index();
    look.hoveredSegment = hoveredSegment_;
    look.repeatHovered = repeatHovered_;
    return look;
}

const CircleOfFifthsScene& CircleOfFifths::Scene() const
{
    // Rebuilt only after a change: repaints for other reasons (exposure, a parent's repaint)
    // draw the list as it is.
    if (!scene_)
        scene_ = CircleOfFifthsScene::Build(Look(), QRectF(contentsRect()));
    return *scene_;
}

void CircleOfFifths::Repaint()
{
    scene_.reset();
    // Only what may look different is repainted: a hover or a press touches a segment or two.
    const CircleOfFifthsLook look = Look();
    const QRectF bounds(contentsRect());
    std::optional<std::vector<QRectF>> areas;
    if (requested_ && requested_->contents == contentsRect())
        areas = CircleOfFifthsScene::ChangedAreas(requested_->look, look, bounds);
    requested_ = LookKey{look, contentsRect()};
    if (!areas) {
        update();
        return;
    }
    for (const QRectF& area : *areas)
        update(area.toAlignedRect());
}

void CircleOfFifths::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const auto& scene = Scene();
    // Qt clips the painter to the region; elements wholly outside it are not drawn at all.
    const QRectF dirty = event->region().boundingRect();

    // The fixed layer is kept only where its pixels land one to one on the device's: a uniform
    // scale (the pixel ratio) and a whole-pixel offset. Otherwise everything is drawn directly.
    const QTransform device = painter.deviceTransform();
    const qreal ratio = device.m11();
    const bool aligned = device.type() <= QTransform::TxScale && ratio > 0
        && qFuzzyCompare(ratio, device.m22()) && qFuzzyIsNull(device.dx() - qRound(device.dx()))
        && qFuzzyIsNull(device.dy() - qRound(device.dy()));
    if (!aligned) {
        fixedLayerKey_.reset();
        for (const auto& element : scene.Elements()) {
            if (element.bounds.intersects(dirty))
                Draw(painter, element);
        }
        return;
    }

    UpdateFixedLayer(scene, ratio);
    painter.drawImage(QPointF(0, 0), fixedLayerImage_);
    for (const auto& element : scene.Elements()) {
        if (element.OnNoteRing() && element.bounds.intersects(dirty))
            Draw(painter, element);
    }
}

void CircleOfFifths::UpdateFixedLayer(const CircleOfFifthsScene& scene, qreal ratio)
{
    // The fixed layer shows the look but for the ring's tonic and turn.
    CircleOfFifthsLook fixedLook = Look();
    fixedLook.displayedTonic = Key::C;
    fixedLook.rotationOffset = 0.0;
    const LookKey key{fixedLook, contentsRect()};

    const QSize pixels(qCeil(width() * ratio), qCeil(height() * ratio));
    if (fixedLayerImage_.size() != pixels || fixedLayerImage_.devicePixelRatio() != ratio) {
        fixedLayerImage_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        fixedLayerImage_.setDevicePixelRatio(ratio);
        fixedLayerKey_.reset();
    }
    if (fixedLayerKey_ == key)
        return;

    // Drawn again into the same pixels, where the look changed if that is known: a new image
    // of this size, or clearing it whole, costs more than the drawing.
    std::optional<std::vector<QRectF>> areas;
    if (fixedLayerKey_ && fixedLayerKey_->contents == key.contents) {
        areas = CircleOfFifthsScene::ChangedAreas(
            fixedLayerKey_->look, fixedLook, QRectF(key.contents));
    }
    if (!areas)
        areas = std::vector<QRectF>{QRectF(rect())};
    QPainter layer(&fixedLayerImage_);
    layer.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    for (const QRectF& area : *areas) {
        // Clipped to whole device pixels, so the pixels inside come out exactly as a drawing of
        // the whole layer would make them.
        const QRect pixelArea = QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect()
            & fixedLayerImage_.rect();
        const QRectF clip(QPointF(pixelArea.topLeft()) / ratio, QSizeF(pixelArea.size()) / ratio);
        layer.setClipRect(clip);
        layer.setCompositionMode(QPainter::CompositionMode_Source);
        layer.fillRect(clip, Qt::transparent);
        layer.setCompositionMode(QPainter::CompositionMode_SourceOver);
        for (const auto& element : scene.Elements()) {
            if (!element.OnNoteRing() && element.bounds.intersects(clip))
                Draw(layer, element);
        }
    }
    fixedLayerKey_ = key;
}

void CircleOfFifths::resizeEvent(QResizeEvent* event)
{
    scene_.reset();
    GameInputControl<std::string>::resizeEvent(event);
}

void CircleOfFifths::OnAnswerStateChanged()
{
    outline_ = OutlineFor(AnswerState());
    Repaint();
}

bool CircleOfFifths::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        // A finger presses as the left button and never hovers. Each finger that lifts releases,
        // as each mouse button does.
        for (const QEventPoint& point : static_cast<QTouchEvent*>(event)->points()) {
            if (point.state() == QEventPoint::Pressed)
                HitTest(point.position(), true, true);
            else if (point.state() == QEventPoint::Released)
                Release();
        }
        event->accept();
        return true;
    case QEvent::TouchCancel:
        Release();
        event->accept();
        return true;
    default:
        return GameInputControl<std::string>::event(event);
    }
}

void CircleOfFifths::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    HitTest(event->position(), false, false);
}

void CircleOfFifths::mousePressEvent(QMouseEvent* event)
{
    // Accepted wherever it lands, so the release comes back here.
    event->accept();
    HitTest(event->position(), true, event->buttons().testFlag(Qt::LeftButton));
}

void CircleOfFifths::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    Release();
}

void CircleOfFifths::leaveEvent(QEvent* event)
{
    if (hoveredSegment_ || repeatHovered_) {
        hoveredSegment_.reset();
        repeatHovered_ = false;
        Repaint();
    }
    GameInputControl<std::string>::leaveEvent(event);
}

void CircleOfFifths::hideEvent(QHideEvent* event)
{
    // A hidden control gets no release: end a held press now rather than leave it sounding.
    if (pressedSegment_)
        Release();
    GameInputControl<std::string>::hideEvent(event);
}

void CircleOfFifths::changeEvent(QEvent* event)
{
    // Nor does a disabled one.
    if (event->type() == QEvent::EnabledChange && !isEnabled() && pressedSegment_)
        Release();
    // The circle fills the contents rectangle.
    if (event->type() == QEvent::ContentsRectChange)
        Repaint();
    GameInputControl<std::string>::changeEvent(event);
}

void CircleOfFifths::HitTest(QPointF point, bool press, bool leftButton)
{
    const auto target = CircleOfFifthsScene::Locate(point, QRectF(contentsRect()));
    switch (target.kind) {
    case CircleOfFifthsScene::Target::Kind::RepeatButton:
        if (press)
            PressRepeatButton();
        else
            HoverRepeatButton(true);
        break;
    case CircleOfFifthsScene::Target::Kind::Segment:
        if (press) {
            PressSegment(target.segment, leftButton);
        } else if (hoveredSegment_ != target.segment) {
            hoveredSegment_ = target.segment;
            Repaint();
        }
        break;
    case CircleOfFifthsScene::Target::Kind::None:
        // A press here does nothing; the hovered segment stays as it was.
        HoverRepeatButton(false);
        break;
    }
}

void CircleOfFifths::PressRepeatButton()
{
    // The centre answers in every mode, whether or not the symbol is drawn.
    if (const auto& repeat = RepeatCommand())
        repeat();
    Repaint();
}

void CircleOfFifths::HoverRepeatButton(bool hovered)
{
    if (repeatHovered_ == hovered)
        return;
    repeatHovered_ = hovered;
    Repaint();
}

void CircleOfFifths::PressSegment(int index, bool leftButton)
{
    // One press sounds at a time: a second one (another button, another finger) silences the
    // first before it takes over.
    ReleaseHeld();
    pressedSegment_ = index;
    if (leftButton)
        SetUserResponse(CircleIndexResponse::Create(index));
    held_ = Sound(index);
    Repaint();
}

CircleOfFifths::Sounding CircleOfFifths::Sound(int index) const
{
    auto& driver = SharedAudioDriver::Get();
    if (gameMode_ == Sorvane::GameMode::Diatonics) {
        const auto degree = MusicTheory::DegreesByFifths.at(static_cast<std::size_t>(index));
        auto chord = MusicTheory::GetDiatonicChord(Tonic(), degree, scaleMode_, octave_);
        if (!chord)
            return {};
        driver.PlayChord(*chord);
        return std::move(*chord);
    }
    const auto note = MusicTheory::NoteAtDegree(Tonic(), index + 1, true);
    const auto key = MusicTheory::ToMidiNote(Tonic(), note, octave_);
    driver.PlayNote(key);
    return key;
}

void CircleOfFifths::ReleaseHeld()
{
    const Sounding held = std::exchange(held_, std::monostate{});
    if (const auto* key = std::get_if<std::int32_t>(&held))
        SharedAudioDriver::Get().ReleaseNote(*key);
    else if (const auto* chord = std::get_if<Chord>(&held))
        SharedAudioDriver::Get().ReleaseChord(*chord);
}

void CircleOfFifths::Release()
{
    ReleaseHeld();
    SetUserResponse(nullptr);
    pressedSegment_.reset();
    Repaint();
}

void CircleOfFifths::OnTonicChanged(Key previous)
{
    // Fifths up from the old tonic to the new one, 1 to 11; the ring turns the shorter way, the
    // tritone clockwise.
    const auto fifths = MusicTheory::GetCircleOfFifthsIndexFromNote(previous, ToString(Tonic()));
    const int steps = fifths <= 5 ? -fifths : 12 - fifths;
    rotationTarget_ = steps * CircleOfFifthsScene::kSegmentAngle;
    rotationDuration_ = std::chrono::duration<double, std::milli>(
        std::clamp(std::abs(steps) * kStepMs, kStepMs, kLongestTurnMs));
    // The displayed tonic and the offset stay until the first frame: the easing starts at 0.
    rotation_->Start(rotationDuration_);
}

void CircleOfFifths::StepRotation(double progress)
{
    rotationOffset_ = EaseInOutCubic(progress) * rotationTarget_;
    if (progress >= 1.0) {
        // Turned by the target, the old ring reads exactly as the new one at rest.
        rotationTarget_ = 0.0;
        displayedTonic_ = Tonic();
        rotationOffset_ = 0.0;
    }
    Repaint();
}

} // namespace Sorvane
