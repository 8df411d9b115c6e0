/*
 * Runs the dimming overlay that holds stacked dialog cards over its parent. The constructor sizes
 * the overlay to the parent and watches the parent's resizes through an event filter. Show makes a
 * card, appends it to cards_, places every card, then hands the card's content panel to the
 * builder that matches the content's type. Card geometry comes from the static CardWidth and
 * CardGeometry, and LayoutCards recomputes it on each resize of the overlay. Hide hides the
 * overlay and schedules every card for deletion, and the pointer handlers accept each event so
 * nothing beneath receives it.
 */
#include "Controls/DialogHost.h"

#include "Kit/Fonts.h"
#include "Models/InteractiveModeStatsDialogContent.h"
#include "ViewModels/FolkDatabaseDialogContent.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace Sorvane {
namespace {

const QColor kOverlayColor = QColor::fromRgbF(0.0F, 0.0F, 0.0F, 0.7F);
const QColor kCardColor = QColor(0x08, 0x06, 0x16);
constexpr int kCloseButtonWidth = 60;
constexpr qreal kCloseGlyphSize = 35.0;

// A dialog card: a fixed-size panel of one colour. Its width is chosen once, when it is shown.
class DialogCard final : public QWidget
{
public:
    // The card keeps the width chosen at Show rather than its current width, so a card cut down in
    // a narrow window returns to full width when the window widens again.
    DialogCard(int width, QWidget* parent)
        : QWidget(parent)
        , width_(width)
    { }

    int ChosenWidth() const { return width_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), kCardColor);
    }

private:
    int width_;
};

} // namespace

DialogHost::DialogHost(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DialogHost"));
    // The overlay stays hidden until the first Show.
    setVisible(false);
    // Without a parent the overlay gets no geometry and no filter, so nothing keeps its size in
    // step with another widget.
    if (parent) {
        setGeometry(parent->rect());
        parent->installEventFilter(this);
    }
}

int DialogHost::CardWidth(int viewWidth)
{
    // For example, a view 601 wide gives 800; one 600 wide gives 600; one 400 wide gives 400.
    return viewWidth > kWideViewAbove ? kWideCardWidth : viewWidth;
}

QRect DialogHost::CardGeometry(int cardWidth, QSize overlaySize)
{
    // The max with 0 keeps clamp's lower bound no greater than its upper one for an empty overlay.
    // Example: a card 800 wide in a 700 x 500 overlay becomes 700 x 500 at (0, 0); in a 1000 x 800
    // overlay it is 800 x 600 at (100, 100).
    const QSize size(std::clamp(cardWidth, 0, std::max(overlaySize.width(), 0)),
        std::clamp(kCardHeight, 0, std::max(overlaySize.height(), 0)));
    return QRect(QPoint((overlaySize.width() - size.width()) / 2,
                     (overlaySize.height() - size.height()) / 2),
        size);
}

void DialogHost::Show(const std::any& content, MainViewModel& dataContext)
{
    // The overlay is raised above its siblings before the card is added, so the new card shows
    // above them too.
    show();
    raise();

    // The overlay covers its parent, the main view, whose width decides the card's.
    QWidget* contentPanel = nullptr;
    auto* card = MakeCard(CardWidth(width()), contentPanel);
    cards_.append(card);
    LayoutCards();
    card->show();
    card->raise();

    using StatsContent = std::shared_ptr<const InteractiveModeStatsDialogContent>;
    using FolkContent = std::shared_ptr<const FolkDatabaseDialogContent>;
    // The pointer form of any_cast yields null on a type mismatch instead of throwing. A null
    // shared_ptr also falls through, leaving the card with only its header.
    if (const auto* stats = std::any_cast<StatsContent>(&content); stats && *stats)
        BuildInteractiveStatsDialogContent(*stats, *contentPanel, dataContext);
    else if (const auto* folk = std::any_cast<FolkContent>(&content); folk && *folk)
        BuildFolkDatabaseDialogContent(*contentPanel, dataContext);
}

void DialogHost::Hide()
{
    setVisible(false);
    // Hide is the close button's own click handler: the cards (and the button) are deleted
    // once that handler has returned.
    for (auto* card : std::as_const(cards_)) {
        card->hide();
        card->deleteLater();
    }
    // Emptying the list stops a later LayoutCards from touching cards that are already scheduled
    // for deletion.
    cards_.clear();
}

QWidget* DialogHost::MakeCard(int width, QWidget*& contentPanel)
{
    auto* card = new DialogCard(width, this);
    auto* grid = new QVBoxLayout(card);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    auto* header = new QWidget(card);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->addStretch();
    auto* close = new QPushButton(QStringLiteral("\u00D7"), header);
    close->setObjectName(QStringLiteral("DialogCloseButton"));
    close->setFixedWidth(kCloseButtonWidth);
    close->setFont(Fonts::Make(Fonts::InterfaceFamilies(), kCloseGlyphSize));
    close->setCursor(Qt::PointingHandCursor);
    // The close button of any card runs Hide, which closes every open card, not just its own.
    connect(close, &QPushButton::clicked, this, &DialogHost::Hide);
    headerLayout->addWidget(close);
    grid->addWidget(header);

    // A card cut down to a short window keeps its header and scrolls its content.
    auto* scroller = new QScrollArea(card);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The viewport is left unfilled so the card's painted colour shows behind the content.
    scroller->viewport()->setAutoFillBackground(false);
    contentPanel = new QWidget(scroller);
    contentPanel->setObjectName(QStringLiteral("DialogContent"));
    auto* contentLayout = new QVBoxLayout(contentPanel);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    scroller->setWidget(contentPanel);
    // The card's own colour shows through.
    contentPanel->setAutoFillBackground(false);
    grid->addWidget(scroller, 1);
    return card;
}

void DialogHost::LayoutCards()
{
    for (auto* card : std::as_const(cards_))
        card->setGeometry(CardGeometry(static_cast<DialogCard*>(card)->ChosenWidth(), size()));
}

bool DialogHost::eventFilter(QObject* watched, QEvent* event)
{
    // Matching the parent's rectangle triggers resizeEvent, and through it LayoutCards, so the
    // cards stay centred as the main view is resized.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The base result is returned, so the parent still receives all of its events.
    return QWidget::eventFilter(watched, event);
}

void DialogHost::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kOverlayColor);
}

void DialogHost::resizeEvent(QResizeEvent*)
{
    LayoutCards();
}

// The dimmed area takes the pointer: nothing below it is reached, and nothing happens.

void DialogHost::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void DialogHost::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void DialogHost::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void DialogHost::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void DialogHost::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

} // namespace Sorvane
