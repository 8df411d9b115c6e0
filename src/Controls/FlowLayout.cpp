/*
 * Implements the wrapping layout, which keeps its items in insertion order in items_ and owns
 * them. Arrange is the one routine behind both placing and measuring. setGeometry calls it to
 * place the items, and heightForWidth calls it on a zero-height rectangle only to measure, so the
 * reported height matches the placement.
 */
#include "Controls/FlowLayout.h"

#include <QWidget>

#include <algorithm>

namespace Sorvane {

FlowLayout::FlowLayout(QWidget* parent, int itemSpacing, int lineSpacing)
    : QLayout(parent)
    , itemSpacing_(itemSpacing)
    , lineSpacing_(lineSpacing)
{ }

FlowLayout::~FlowLayout()
{
    // The layout owns its items and deletes each one still held.
    while (!items_.isEmpty())
        delete items_.takeLast();
}

void FlowLayout::addItem(QLayoutItem* item)
{
    items_.append(item);
}

int FlowLayout::count() const
{
    return static_cast<int>(items_.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    // Only the width matters here; Arrange measures how far down the lines reach.
    return Arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    // As wide as the widest item, so that every item fits on a line of its own.
    QSize size;
    for (const auto* item : items_)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}

int FlowLayout::Arrange(const QRect& rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    for (auto* item : items_) {
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint();
        // A new line, unless the item starts this one.
        if (x > area.x() && x + size.width() > area.right() + 1) {
            x = area.x();
            y += lineHeight + lineSpacing_;
            lineHeight = 0;
        }
        if (place)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + itemSpacing_;
        lineHeight = std::max(lineHeight, size.height());
    }
    return y + lineHeight - rect.y() + contentsMargins().bottom();
}

} // namespace Sorvane
