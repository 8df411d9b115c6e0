/*
 * Wraps a widget as a layout item with margins of its own: the sizes it reports to the layout
 * include the margins, the rectangle the layout gives it is shrunk by them before it reaches the
 * widget, and a hidden widget reports no size at all.
 */
#include "Views/InsetItem.h"

#include <QWidget>

namespace Sorvane {

InsetItem::InsetItem(QWidget* widget, QMargins margins, Qt::Alignment horizontal)
    : QWidgetItem(widget)
    , margins_(margins)
    , horizontal_(horizontal)
{ }

QSize InsetItem::sizeHint() const
{
    return isEmpty() ? QSize(0, 0) : QWidgetItem::sizeHint().grownBy(margins_);
}

QSize InsetItem::minimumSize() const
{
    return isEmpty() ? QSize(0, 0) : QWidgetItem::minimumSize().grownBy(margins_);
}

QSize InsetItem::maximumSize() const
{
    // An empty item sets no upper bound on its cell.
    if (isEmpty())
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    const QSize inner = QWidgetItem::maximumSize();
    // An unbounded widget stays unbounded; its margin does not make it overflow.
    return {inner.width() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX
                                             : inner.width() + margins_.left() + margins_.right(),
        inner.height() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX
                                          : inner.height() + margins_.top() + margins_.bottom()};
}

void InsetItem::setGeometry(const QRect& rect)
{
    if (isEmpty())
        return;
    const QRect inner = rect.marginsRemoved(margins_);
    const QSize size = inner.size().boundedTo(QWidgetItem::maximumSize());
    // Width beyond the widget's maximum becomes room: an inner width of 500 with a maximum of 300
    // leaves 200, so a centred widget starts 100 in.
    const int room = inner.width() - size.width();
    const int left = inner.left()
        + (horizontal_ & Qt::AlignHCenter      ? room / 2
                : horizontal_ & Qt::AlignRight ? room
                                               : 0);
    QWidgetItem::setGeometry(QRect(QPoint(left, inner.top()), size));
}

QRect InsetItem::geometry() const
{
    return QWidgetItem::geometry().marginsAdded(margins_);
}

} // namespace Sorvane
