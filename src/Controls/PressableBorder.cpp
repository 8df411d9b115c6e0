/*
 * Draws a rounded answer box that reacts to the pointer, and the soft shadow it casts outside
 * itself. Every paint, hit test and shadow render resolves the look from the style classes, hover
 * and press, then lays it out at the widget's size with LayOutAnswerButton and works in that
 * layout's transform. Pointer events go through SetHovered and SetPressed, which repaint only on a
 * change; Refresh also invalidates the part of the parent where the shadow falls. The shadow is
 * rendered into an image and reused until the box size, corner radius, shadow, or pixel ratio
 * changes. The image is a rounded-box mask, blurred, tinted, with the box itself cut out.
 */
#include "Controls/PressableBorder.h"

#include "Kit/Fonts.h"
#include "Kit/StyleClass.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Sorvane {

namespace {

// One pass of a box blur of the given radius over rows (step 1) or columns (step width) of an
// alpha plane, with nothing outside the plane.
void BoxBlur(std::vector<float>& plane, int width, int height, int radius, bool horizontal)
{
    // In the row-major plane a row is width samples 1 apart, and a column is height samples width
    // apart.
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    const int step = horizontal ? 1 : width;
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    // The line is copied first because outputs overwrite the plane while the running sum still
    // needs the unblurred values.
    std::vector<float> line(static_cast<std::size_t>(length));
    for (int l = 0; l < lines; ++l) {
        float* first = plane.data() + (horizontal ? l * width : l);
        for (int i = 0; i < length; ++i)
            line[static_cast<std::size_t>(i)] = first[i * step];
        // The window starts as samples 0..radius, fewer if the line is shorter; missing neighbours
        // count as zero while the scale stays 1/(2r+1), so edges fade. Example: radius 1 over
        // [1,1,1] gives [2/3, 1, 2/3].
        float sum = 0;
        for (int i = 0; i <= std::min(radius, length - 1); ++i)
            sum += line[static_cast<std::size_t>(i)];
        for (int i = 0; i < length; ++i) {
            // After output i is written, sample i+radius+1 enters and sample i-radius leaves, so
            // the sum covers [i+1-r, i+1+r] for the next output.
            first[i * step] = sum * scale;
            const int enter = i + radius + 1;
            const int leave = i - radius;
            if (enter < length)
                sum += line[static_cast<std::size_t>(enter)];
            if (leave >= 0)
                sum -= line[static_cast<std::size_t>(leave)];
        }
    }
}

// Three box blurs whose widths approximate a Gaussian of the given standard deviation.
void GaussianBlur(std::vector<float>& plane, int width, int height, double sigma)
{
    // A zero or negative deviation leaves the plane as it is.
    if (sigma <= 0)
        return;
    constexpr int kPasses = 3;
    // The ideal box width is sqrt(12σ²/3 + 1), taken down to an odd width; lowerPasses is how many
    // of the three passes use it, the rest use the next odd width. Example: σ 0.5 gives width 1
    // for all three passes, radius 0, so no visible blur.
    int lower = static_cast<int>(std::floor(std::sqrt(12 * sigma * sigma / kPasses + 1)));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const int lowerPasses = static_cast<int>(std::round(
        (12 * sigma * sigma - kPasses * lower * lower - 4 * kPasses * lower - 3 * kPasses)
        / (-4 * lower - 4)));
    for (int pass = 0; pass < kPasses; ++pass) {
        // A box of odd width w reaches (w-1)/2 samples each side; each pass blurs rows and then
        // columns.
        const int radius = ((pass < lowerPasses ? lower : upper) - 1) / 2;
        BoxBlur(plane, width, height, radius, true);
        BoxBlur(plane, width, height, radius, false);
    }
}

QPainterPath RoundedBox(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

} // namespace

PressableBorder::PressableBorder(QWidget* parent)
    : QWidget(parent)
{
    // Hover counts only over the rounded box, which the widget works out from the pointer's moves.
    setMouseTracking(true);
    // The owner decides the size; with Ignored, layouts disregard the hints in both directions.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void PressableBorder::SetLabel(const QString& label)
{
    if (label_ == label)
        return;
    label_ = label;
    update();
}

AnswerButtonLook PressableBorder::Look() const
{
    return ResolveAnswerButtonLook(StyleClass::Classes(*this), hovered_, pressed_);
}

AnswerButtonShapes PressableBorder::Shapes() const
{
    const AnswerButtonLook look = Look();
    return LayOutAnswerButton(look, QSizeF(size()), LabelTextSize(look));
}

QFont PressableBorder::LabelFont(const AnswerButtonLook& look) const
{
    return Fonts::Make(Fonts::InterfaceFamilies(), look.labelPixelSize, look.labelWeight);
}

QSizeF PressableBorder::LabelTextSize(const AnswerButtonLook& look) const
{
    // An empty label measures as a zero size, with no font metrics needed.
    if (label_.isEmpty())
        return {};
    // The text's box as a text block measures it: its advance by the font's line height.
    const QFontMetricsF metrics(LabelFont(look), const_cast<PressableBorder*>(this));
    return {metrics.horizontalAdvance(label_), metrics.lineSpacing()};
}

void PressableBorder::paintEvent(QPaintEvent*)
{
    const AnswerButtonLook look = Look();
    const AnswerButtonShapes shapes = LayOutAnswerButton(look, QSizeF(size()), LabelTextSize(look));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Everything below is drawn in the layout's coordinates, not the widget's own.
    painter.setTransform(shapes.transform);

    if (look.background.isValid()) {
        QColor fill = look.background;
        // Background opacity scales the colour's own alpha: alpha 0.8 at opacity 0.5 fills at 0.4.
        fill.setAlphaF(fill.alphaF() * look.backgroundOpacity);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(shapes.borderLine, shapes.borderRadius, shapes.borderRadius);
    }
    // The border shares borderLine and radius with the fill, and is drawn only with a positive
    // thickness and a valid colour.
    if (look.borderThickness > 0 && look.border.isValid()) {
        painter.setPen(QPen(look.border, look.borderThickness));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(shapes.borderLine, shapes.borderRadius, shapes.borderRadius);
    }
    if (shapes.labelScale > 0) {
        const QFont font = LabelFont(look);
        const QFontMetricsF metrics(font, this);
        // Translating and then scaling maps the label at its natural size into the label box, so
        // both axes shrink alike.
        painter.translate(shapes.label.topLeft());
        painter.scale(shapes.labelScale, shapes.labelScale);
        painter.setFont(font);
        painter.setPen(
            look.labelColor.isValid() ? look.labelColor : palette().color(QPalette::WindowText));
        // The baseline sits one ascent down, so the top of the text's line box meets the label
        // box's corner.
        painter.drawText(QPointF(0, metrics.ascent()), label_);
    }
}

void PressableBorder::PaintShadow(QPainter& painter) const
{
    const AnswerButtonLook look = Look();
    // A fully transparent shadow colour draws nothing and builds no image.
    if (look.shadow.color.alpha() == 0)
        return;
    // Only the body matters here, so the label size is left out of the layout.
    const AnswerButtonShapes shapes = LayOutAnswerButton(look, QSizeF(size()), {});
    if (shapes.body.isEmpty())
        return;

    // The image is rendered in device pixels; with no device, 1:1 is assumed.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    ShadowCache& cache = shadowCache_;
    if (cache.image.isNull() || cache.box != shapes.body.size() || cache.radius != look.cornerRadius
        || !(cache.shadow == look.shadow) || cache.devicePixelRatio != ratio) {
        // A box shadow is the box, moved by the offset and blurred with a standard deviation of
        // half the blur radius; three deviations hold all but a trace of it.
        const qreal sigma = look.shadow.blur / 2;
        // Three deviations of padding keep the blur inside the image. Example: blur 8 gives σ 4
        // and pad 12, so a 100 x 40 body makes a 124 x 64 image, 248 x 128 pixels at ratio 2.
        const qreal pad = std::ceil(3 * sigma);
        const QSizeF logical = shapes.body.size() + QSizeF(2 * pad, 2 * pad);
        const QSize pixels = (logical * ratio).toSize();

        QImage mask(pixels, QImage::Format_ARGB32_Premultiplied);
        mask.fill(Qt::transparent);
        {
            QPainter maskPainter(&mask);
            maskPainter.setRenderHint(QPainter::Antialiasing);
            maskPainter.scale(ratio, ratio);
            maskPainter.setPen(Qt::NoPen);
            maskPainter.setBrush(Qt::black);
            maskPainter.drawRoundedRect(QRectF(QPointF(pad, pad), shapes.body.size()),
                look.cornerRadius, look.cornerRadius);
        }
        std::vector<float> alpha(static_cast<std::size_t>(pixels.width() * pixels.height()));
        for (int y = 0; y < pixels.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
            for (int x = 0; x < pixels.width(); ++x)
                alpha[static_cast<std::size_t>(y * pixels.width() + x)] = qAlpha(row[x]) / 255.0f;
        }
        // The deviation is scaled by the ratio because the plane is in device pixels.
        GaussianBlur(alpha, pixels.width(), pixels.height(), sigma * ratio);

        const QColor color = look.shadow.color;
        // The image is premultiplied, so each channel is the colour times a. Example: colour alpha
        // 0.5, red 200 and a full mask give red 100 and alpha 128.
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < pixels.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < pixels.width(); ++x) {
                const float a = alpha[static_cast<std::size_t>(y * pixels.width() + x)]
                    * static_cast<float>(color.alphaF());
                const auto channel = [a](int c) { return static_cast<int>(std::lround(c * a)); };
                row[x] = qRgba(channel(color.red()), channel(color.green()), channel(color.blue()),
                    static_cast<int>(std::lround(255 * a)));
            }
        }
        // Nothing of the shadow under the box itself, cut with smooth edges.
        {
            QPainter cut(&image);
            cut.setRenderHint(QPainter::Antialiasing);
            cut.scale(ratio, ratio);
            cut.setCompositionMode(QPainter::CompositionMode_DestinationOut);
            cut.setPen(Qt::NoPen);
            cut.setBrush(Qt::black);
            // The image is later drawn shifted by the offset, so the box lies at pad minus the
            // offset inside it.
            cut.drawRoundedRect(QRectF(QPointF(pad, pad) - look.shadow.offset, shapes.body.size()),
                look.cornerRadius, look.cornerRadius);
        }
        // With the ratio set, drawImage places the image at its logical size.
        image.setDevicePixelRatio(ratio);
        cache = {shapes.body.size(), look.cornerRadius, look.shadow, ratio, image, {pad, pad}};
    }

    painter.save();
    painter.setTransform(shapes.transform, true);
    // The image's top-left lies pad before the moved box; combining the transforms keeps the
    // caller's translation to the border's position.
    painter.drawImage(shapes.body.topLeft() + look.shadow.offset - cache.origin, cache.image);
    painter.restore();
}

void PressableBorder::PaintShadows(QWidget& host, QPainter& painter)
{
    // Only direct children are searched, and hidden ones cast no shadow.
    for (QObject* child : host.children()) {
        auto* border = qobject_cast<PressableBorder*>(child);
        if (!border || !border->isVisible())
            continue;
        painter.save();
        painter.translate(border->pos());
        border->PaintShadow(painter);
        painter.restore();
    }
}

QRect PressableBorder::ShadowBounds() const
{
    const AnswerButtonLook look = Look();
    // The reach matches the pad PaintShadow uses. It is grown around the whole widget, shifted by
    // the offset rounded to whole pixels, and always includes the widget itself.
    const qreal reach = std::ceil(3 * look.shadow.blur / 2);
    return rect()
        .adjusted(-reach, -reach, reach, reach)
        .translated(look.shadow.offset.toPoint())
        .united(rect());
}

void PressableBorder::Refresh()
{
    update();
    // The parent's update is in the parent's coordinates, hence the shift by the border's
    // position.
    if (QWidget* parent = parentWidget())
        parent->update(ShadowBounds().translated(pos()));
}

bool PressableBorder::HitsBox(const QPointF& position) const
{
    const AnswerButtonLook look = Look();
    const AnswerButtonShapes shapes = LayOutAnswerButton(look, QSizeF(size()), {});
    // The rounded path is mapped through the layout, so the margin and the cut corners never hit.
    return shapes.transform.map(RoundedBox(shapes.body, look.cornerRadius)).contains(position);
}

void PressableBorder::SetPressed(bool pressed)
{
    // An unchanged state repaints nothing.
    if (pressed_ == pressed)
        return;
    pressed_ = pressed;
    Refresh();
}

void PressableBorder::SetHovered(bool hovered)
{
    if (hovered_ == hovered)
        return;
    hovered_ = hovered;
    Refresh();
}

bool PressableBorder::event(QEvent* event)
{
    // The look depends on the classes, so a class change repaints the border and its shadow.
    if (StyleClass::IsClassChange(*event))
        Refresh();
    return QWidget::event(event);
}

void PressableBorder::mousePressEvent(QMouseEvent* event)
{
    if (!HitsBox(event->position())) {
        // The margin belongs to nobody: the press goes on to the parent.
        event->ignore();
        return;
    }
    event->accept();
    // Hover is set with the press, so the pressed look always comes with hover.
    SetHovered(true);
    SetPressed(true);
    emit Pressed(event->buttons());
}

void PressableBorder::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // A release anywhere clears the press; hover is then re-checked where the pointer was let go,
    // which may be off the box.
    SetPressed(false);
    SetHovered(HitsBox(event->position()));
}

void PressableBorder::mouseMoveEvent(QMouseEvent* event)
{
    SetHovered(HitsBox(event->position()));
    // Ignored, so the parent still sees the move.
    event->ignore();
}

void PressableBorder::enterEvent(QEnterEvent* event)
{
    // Also sent when a border appears under a pointer that has not moved yet.
    SetHovered(HitsBox(event->position()));
    QWidget::enterEvent(event);
}

void PressableBorder::leaveEvent(QEvent* event)
{
    SetHovered(false);
    QWidget::leaveEvent(event);
}

void PressableBorder::hideEvent(QHideEvent* event)
{
    // A hidden border gets no release; it must not come back pressed.
    SetPressed(false);
    SetHovered(false);
    QWidget::hideEvent(event);
}

void PressableBorder::moveEvent(QMoveEvent* event)
{
    // The whole parent repaints, because the shadow must be cleared where it was and drawn where
    // it now is.
    if (QWidget* parent = parentWidget())
        parent->update();
    QWidget::moveEvent(event);
}

void PressableBorder::resizeEvent(QResizeEvent* event)
{
    // The layout and shadow follow the size, so the border and its shadow area repaint.
    Refresh();
    QWidget::resizeEvent(event);
}

} // namespace Sorvane
