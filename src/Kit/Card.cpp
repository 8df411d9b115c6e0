#include "Kit/Card.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace Sorvane {
namespace {

// The scroll bar runs inside the card's padding, clear of the rounded corners.
constexpr int kScrollBarInset = 10;
constexpr int kBorder = 1;

// Holds the content with the card's padding around it.
class Padded final : public QWidget
{
public:
    Padded()
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(Card::kPadding - kBorder, Card::kPadding - kScrollBarInset,
            Card::kPadding - kBorder, Card::kPadding - kScrollBarInset);
    }

    void SetContent(QWidget* content) { layout()->addWidget(content); }

    QWidget* Content() const { return layout()->itemAt(0)->widget(); }
};

} // namespace

Card::Card(QWidget* parent)
    : QFrame(parent)
    , scroller_(new QScrollArea(this))
{
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidgetResizable(true);
    scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroller_->viewport()->setAutoFillBackground(false);

    auto* layout = new QVBoxLayout(this);
    // The style sheet's border is the frame's own contents margin; the layout goes inside it.
    layout->setContentsMargins(0, kScrollBarInset - kBorder, 0, kScrollBarInset - kBorder);
    layout->addWidget(scroller_);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void Card::SetContent(QWidget* content)
{
    if (QWidget* old = scroller_->takeWidget())
        old->deleteLater();
    // Handed to the scroll area empty and filled after: the scroll area measures what it is given
    // at once, before the content has its style; filled after, the content is measured once, when
    // the card is laid out.
    auto* padded = new Padded;
    padded->setAutoFillBackground(false);
    scroller_->setWidget(padded);
    padded->installEventFilter(this);
    padded->SetContent(content);
    updateGeometry();
}

bool Card::eventFilter(QObject* watched, QEvent* event)
{
    // The scroll area keeps the content's new size to itself; the card's own layout must hear of
    // it too, or an automatic column would keep the card at its old width.
    if (watched == scroller_->widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QFrame::eventFilter(watched, event);
}

QWidget* Card::Content() const
{
    const auto* padded = static_cast<const Padded*>(scroller_->widget());
    return padded ? padded->Content() : nullptr;
}

QSize Card::Chrome() const
{
    const QMargins margins = layout()->contentsMargins() + contentsMargins();
    return {margins.left() + margins.right(), margins.top() + margins.bottom()};
}

QSize Card::sizeHint() const
{
    const QWidget* padded = scroller_->widget();
    if (!padded)
        return Chrome() + QSize(2 * kPadding, 2 * kPadding);
    return padded->sizeHint() + Chrome();
}

QSize Card::minimumSizeHint() const
{
    const QWidget* padded = scroller_->widget();
    const int width = padded ? padded->minimumSizeHint().width() : 2 * kPadding;
    // A scrolling card gives its scroll bar the room beside the content, which must then still
    // have its minimum width; the card scrolls only vertically, so it may be as short as two lines.
    const int scrollBar = scroller_->verticalScrollBar()->sizeHint().width();
    return {width + Chrome().width() + scrollBar,
        Chrome().height() + 2 * kPadding + 2 * fontMetrics().height()};
}

} // namespace Sorvane
