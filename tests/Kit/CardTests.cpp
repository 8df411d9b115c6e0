/*
 * Checks that a Card wraps its content in a scroll area. Tall content scrolls vertically but never
 * sideways, and the card reports a short minimum height while never going narrower than its
 * content. Width limits set on it hold inside a stretching row, and a content's growth reaches the
 * outer layout. The Field test checks that the label sits above the control, that the control
 * spans the field's width, and that the label's buddy and enabled state follow the control. Each
 * test shows real widgets and runs pending events so layouts settle before any geometry is read.
 */
#include "Kit/Card.h"
#include "Kit/FieldLabel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace Sorvane {
namespace {

// A column of twenty lines, the last one named so a test can find it.
QWidget* TallContent()
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 20; ++i)
        column->addWidget(new QLabel(QStringLiteral("Line %1").arg(i)));
    // With no margins and only the twenty labels in the column, item 19 is the last label; naming
    // it lets findChild locate it through the card.
    column->itemAt(19)->widget()->setObjectName(QStringLiteral("last"));
    return content;
}

bool ShownInside(const QWidget& widget, const QScrollArea& area)
{
    // Maps the widget's top-left into viewport coordinates, so a scrolled-away widget lands above
    // or below the viewport; the whole rectangle must be inside, not just part of it.
    const QRect inViewport(widget.mapTo(area.viewport(), QPoint(0, 0)), widget.size());
    return area.viewport()->rect().contains(inViewport);
}

TEST(CardTest, ContentTallerThanTheCardScrollsSoEveryLineCanBeReached)
{
    Card card;
    card.SetContent(TallContent());
    card.resize(300, 200);
    card.show();
    QCoreApplication::processEvents();

    QScrollBar& bar = *card.Scroller().verticalScrollBar();
    auto* last = card.Content()->findChild<QLabel*>(QStringLiteral("last"));
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(bar.isVisible());
    // At 200 pixels high the twenty lines cannot all fit, so before scrolling the last line lies
    // at least partly below the viewport.
    EXPECT_FALSE(ShownInside(*last, card.Scroller()));

    // Scrolling to the bar's maximum must bring the bottom of the content, and so the last line,
    // fully into view.
    bar.setValue(bar.maximum());
    EXPECT_TRUE(ShownInside(*last, card.Scroller()));
    EXPECT_FALSE(card.Scroller().horizontalScrollBar()->isVisible());
}

TEST(CardTest, ContentThatFitsDoesNotScroll)
{
    Card card;
    card.SetContent(TallContent());
    card.ensurePolished(); // the style sheet gives the border
    // Polishing first means the size hint already counts the border, so the viewport has room for
    // every line and the bar's range collapses to zero.
    card.resize(card.sizeHint());
    card.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(card.Scroller().verticalScrollBar()->isVisible());
    EXPECT_EQ(card.Scroller().verticalScrollBar()->maximum(), 0);
}

TEST(CardTest, MayBeShorterThanItsContentButNeverNarrowerAndKeepsItsWidthLimits)
{
    Card card;
    card.SetContent(TallContent());
    // The minimum height is under half the preferred one, so a layout may squeeze the card and let
    // it scroll; the minimum width still covers the content's, so nothing is cut off sideways.
    EXPECT_LT(card.minimumSizeHint().height(), card.sizeHint().height() / 2);
    EXPECT_GE(card.minimumSizeHint().width(), card.Content()->minimumSizeHint().width());

    QWidget wide;
    auto* row = new QHBoxLayout(&wide);
    row->addWidget(new QLabel(QStringLiteral("answer area")), 1);
    auto* limited = new Card;
    limited->SetContent(TallContent());
    limited->setMinimumWidth(400);
    limited->setMaximumWidth(700);
    limited->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Both row items have stretch 1, so without limits each would take about half the row.
    row->addWidget(limited, 1);

    wide.resize(2000, 800);
    wide.show();
    QCoreApplication::processEvents();
    // At 2000 wide an even split would give the card about 1000, so its maximum of 700 caps it.
    EXPECT_EQ(limited->width(), 700);
    wide.resize(500, 800);
    QCoreApplication::processEvents();
    // At 500 wide half would be about 250, so the minimum of 400 wins and the label gets what is
    // left.
    EXPECT_EQ(limited->width(), 400);
}

TEST(CardTest, ALayoutHearsWhenTheContentAsksForMoreRoom)
{
    // The scroll area inside keeps its content's size changes to itself; the card passes them on.
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    row->addWidget(new QLabel(QStringLiteral("answer area")), 1);
    auto* card = new Card;
    auto* line = new QLabel(QStringLiteral("short"));
    card->SetContent(line);
    // Stretch 0 keeps the card at its size hint while the label takes the spare width, so the
    // card's width tracks what its content asks for.
    row->addWidget(card, 0);
    window.resize(1600, 400);
    window.show();
    for (int round = 0; round < 10; ++round)
        QCoreApplication::processEvents();
    const int before = card->width();

    line->setText(QString(80, QLatin1Char('M')));
    for (int round = 0; round < 10; ++round)
        QCoreApplication::processEvents();
    // Eighty M glyphs need far more room than "short", so a card left at its old hint would fail
    // this check.
    EXPECT_GT(card->width(), before + 300);
    EXPECT_GE(card->width(), card->sizeHint().width());
}

TEST(FieldTest, ShowsItsLabelAboveTheControlAndGreysItWithTheControl)
{
    auto* combo = new QComboBox;
    Field field(QStringLiteral("Select Tonic"), combo);
    field.resize(300, field.sizeHint().height());
    field.show();
    QCoreApplication::processEvents();

    EXPECT_EQ(field.Label().text(), QStringLiteral("Select Tonic"));
    EXPECT_EQ(&field.Control(), combo);
    EXPECT_EQ(field.Label().buddy(), combo);
    // QRect::bottom is the last pixel row, so being strictly less than the combo's top means the
    // label ends above it with no overlap.
    EXPECT_LT(field.Label().geometry().bottom(), combo->geometry().top());
    EXPECT_EQ(combo->width(), field.width());

    // The label's state is read right after the change with no event processing in between, so it
    // must follow at once.
    combo->setEnabled(false);
    EXPECT_FALSE(field.Label().isEnabled());
    combo->setEnabled(true);
    EXPECT_TRUE(field.Label().isEnabled());
}

} // namespace
} // namespace Sorvane
