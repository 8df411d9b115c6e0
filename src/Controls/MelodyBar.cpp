/*
 * Draws a melody as a centred row of equal circles, one per note: each outlined, filled when the
 * note was answered wrongly, and labelled with any entry given for it. MelodyBarSlots copies the
 * note count and the shared bar state into per-note slots, and MelodyBarCircles places the circles
 * within an area. The widget rebuilds its slots whenever the count or the state object changes,
 * then tells the layout and repaints from those copies alone.
 */
#include "Controls/MelodyBar.h"

#include "Kit/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Sorvane {

namespace {

constexpr int kMargin = 10;
constexpr QRgb kOutline = 0xFFC44545;
constexpr QRgb kWrongFill = 0xFFC40C0C;
constexpr QRgb kLabel = 0xFF76D2DB;
constexpr qreal kLabelPixelSize = 30;

} // namespace

std::optional<std::vector<MelodyBarSlot>> MelodyBarSlots(
    std::int32_t noteCount, const MelodyBarState* state)
{
    // A count of zero yields nothing, so Build keeps the slots it had; a negative count yields an
    // empty row.
    if (noteCount == 0)
        return std::nullopt;
    std::vector<MelodyBarSlot> shown;
    for (std::int32_t i = 0; i < noteCount; ++i) {
        MelodyBarSlot slot;
        // Without a state every slot stays unlabelled and unfilled; entries are keyed by note
        // index, so a note without one keeps no label.
        if (state) {
            const auto& entries = *state->Entries();
            if (const auto entry = entries.find(i); entry != entries.end())
                slot.label = QString::fromStdString(entry->second);
            const auto& wrong = *state->WrongIndices();
            // A linear search per note; an index listed twice still marks only its one slot.
            slot.wrong = std::find(wrong.begin(), wrong.end(), i) != wrong.end();
        }
        shown.push_back(std::move(slot));
    }
    return shown;
}

std::vector<QRectF> MelodyBarCircles(const QRectF& area, std::size_t count)
{
    constexpr qreal size = MelodyBar::kCircleSize;
    // Circles plus the gaps between them, e.g. 3 circles take 3 × size + 2 × spacing; the zero
    // case keeps count - 1 from wrapping around.
    const qreal rowWidth = count == 0 ? 0 : count * size + (count - 1) * MelodyBar::kSpacing;
    // A row wider than the area gets a negative offset and overflows both sides equally.
    const qreal left = area.left() + (area.width() - rowWidth) / 2;
    // Centred vertically, but held at the top when the area is lower than a circle.
    const qreal top = area.top() + std::max<qreal>(0, (area.height() - size) / 2);
    std::vector<QRectF> circles;
    for (std::size_t i = 0; i < count; ++i)
        circles.emplace_back(left + i * (size + MelodyBar::kSpacing), top, size, size);
    return circles;
}

MelodyBar::MelodyBar(QWidget* parent)
    : QWidget(parent)
{
    setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void MelodyBar::SetNoteCount(std::int32_t value)
{
    // Zero yields no slots, so setting it leaves the previous row drawn.
    if (noteCount_ == value)
        return;
    noteCount_ = value;
    Build();
}

void MelodyBar::SetBarState(std::shared_ptr<const MelodyBarState> value)
{
    // Compared by pointer: a new state object always rebuilds, even with the same contents.
    if (barState_ == value)
        return;
    barState_ = std::move(value);
    Build();
}

void MelodyBar::Build()
{
    // The state's map and list are shared with the game, which writes into them before it
    // publishes a new state: what the bar shows is copied now.
    auto shown = MelodyBarSlots(noteCount_, barState_.get());
    if (!shown)
        return;
    slots_ = std::move(*shown);
    // sizeHint depends on the slot count, so the layout is told before the repaint.
    updateGeometry();
    update();
}

QSize MelodyBar::sizeHint() const
{
    const qreal rowWidth =
        slots_.empty() ? 0 : slots_.size() * kCircleSize + (slots_.size() - 1) * kSpacing;
    // One circle high; the margins set in the constructor are added around it.
    return QSize(static_cast<int>(std::ceil(rowWidth)), static_cast<int>(kCircleSize))
        .grownBy(contentsMargins());
}

QSize MelodyBar::minimumSizeHint() const
{
    // The row may be squeezed: a collapsing bar is cut off, not rearranged.
    return QSize(0, 0);
}

void MelodyBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont font = Fonts::Make(Fonts::NotoSansFamilies(), kLabelPixelSize, 400);
    const QFontMetricsF metrics(font, this);
    painter.setFont(font);

    const auto circles = MelodyBarCircles(QRectF(contentsRect()), slots_.size());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const QRectF& circle = circles[i];
        // The 1 pixel outline lies inside the circle's box.
        painter.setPen(QPen(QColor::fromRgba(kOutline), 1));
        painter.setBrush(slots_[i].wrong ? QBrush(QColor::fromRgba(kWrongFill)) : QBrush());
        // Half a pixel in on each side, because a stroke is centred on the path it follows.
        painter.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));

        if (const auto& label = slots_[i].label) {
            // Centred by the text's advance and line height, as a text block measures itself.
            const QPointF topLeft(circle.center().x() - metrics.horizontalAdvance(*label) / 2,
                circle.center().y() - metrics.lineSpacing() / 2);
            painter.setPen(QColor::fromRgba(kLabel));
            // drawText takes the baseline, so the ascent is added to the top left computed above.
            painter.drawText(topLeft + QPointF(0, metrics.ascent()), *label);
        }
    }
}

} // namespace Sorvane
