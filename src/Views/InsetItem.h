#pragma once

#include <QMargins>
#include <QWidgetItem>

namespace Sorvane {

// A widget in a layout with a margin of its own: the margin is part of the room the widget takes,
// and a hidden widget takes none, margin included. Given more room than its maximum size, the
// widget stretches up to that size and sits at the top, on the left, the right or centred across
// the rest as its horizontal alignment says.
class InsetItem final : public QWidgetItem
{
public:
    InsetItem(QWidget* widget, QMargins margins, Qt::Alignment horizontal = Qt::AlignLeft);

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    void setGeometry(const QRect& rect) override;
    QRect geometry() const override;

private:
    QMargins margins_;
    Qt::Alignment horizontal_;
};

} // namespace Sorvane
