#pragma once

#include <QLayout>
#include <QList>

namespace Sorvane {

// Lays its widgets out in reading order, left to right, and starts a new line wherever the next
// one would pass the right edge; each at its size hint, lines as tall as their tallest item. Its
// height follows its width, so inside a scroll area that resizes its widget it wraps to the
// area's width and scrolls down. An item wider than the whole line gets a line of its own.
class FlowLayout final : public QLayout
{
public:
    FlowLayout(QWidget* parent, int itemSpacing, int lineSpacing);
    ~FlowLayout() override;

    int ItemSpacing() const { return itemSpacing_; }
    int LineSpacing() const { return lineSpacing_; }

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in the rectangle, or only measures when place is false; returns the
    // height used, margins included.
    int Arrange(const QRect& rect, bool place) const;

    QList<QLayoutItem*> items_;
    int itemSpacing_;
    int lineSpacing_;
};

} // namespace Sorvane
