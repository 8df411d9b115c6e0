#pragma once

#include <QFrame>

class QScrollArea;

namespace Sorvane {

// A card: a rounded, bordered surface with padding around one content widget. When the card is
// given less height than its content needs, the content scrolls vertically inside it, so nothing
// on a card is ever out of reach; the card never scrolls sideways. Its minimum and maximum widths
// are the widget's own (setMinimumWidth, setMaximumWidth).
class Card : public QFrame
{
    Q_OBJECT

public:
    // Space between the card's border and its content.
    static constexpr int kPadding = 24;

    explicit Card(QWidget* parent = nullptr);

    // The card takes the content over; a previous content is deleted later.
    void SetContent(QWidget* content);
    QWidget* Content() const;
    QScrollArea& Scroller() const { return *scroller_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSize Chrome() const;

    QScrollArea* scroller_;
};

} // namespace Sorvane
