/*
 * Checks the dialog host overlay: it stays hidden until Show, then covers the whole parent view,
 * follows the view's resizes and stacks one centred card per Show call. Each test builds a 1000 by
 * 800 parent with a button under the overlay. The tests check card size against view width, that
 * the close button stays inside the view, that one close click hides the host and drops every
 * card, that unrecognised content gives a bare card, and that clicks on the dimmed area reach
 * nothing. Closing leaves deletions posted, so widget counts are taken only after flushing them.
 */
#include "Controls/DialogHost.h"

#include "Models/InteractiveModeStatsDialogContent.h"
#include "Support/Screenshots.h"
#include "Support/VirtualTimeFixture.h"
#include "ViewModels/FolkDatabaseDialogContent.h"
#include "ViewModels/MainViewModel.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace Sorvane {
namespace {

// A parent standing for the main view, with a button under the overlay away from any card, and
// the host over it; the view model is the dialogs' data context.
class DialogHostTest : public Testing::VirtualTimeFixture
{
protected:
    DialogHostTest()
    {
        // The card-size expectations assume this size: 1000 wide gives an 800 by 600 card whose
        // top sits at (800 - 600) / 2 = 100.
        view.resize(1000, 800);
        // The button spans (10,10) to (90,40), outside the centred card, so a click at (20,20)
        // would reach it unless the host takes the click.
        below->setGeometry(10, 10, 80, 30);
        QObject::connect(below, &QPushButton::clicked, [this] { ++clicksBelow; });
        // Shown so that isVisible on the host reports the host's own state and childAt finds
        // visible widgets.
        view.show();
    }

    QPushButton& CloseButtonOf(QWidget& card) const
    {
        // Searches every descendant of the card by object name, not just its direct children.
        auto* button = card.findChild<QPushButton*>(QStringLiteral("DialogCloseButton"));
        EXPECT_NE(button, nullptr);
        return *button;
    }

    // The widget a click at a point of the view lands on.
    QWidget* TopmostAt(QPoint pointInView) const { return view.childAt(pointInView); }

    // Runs the deletions Hide scheduled.
    static void FlushDeletions()
    {
        // A null receiver sends the posted DeferredDelete events of every object, so deleteLater
        // calls finish here without an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Members are destroyed in reverse order, so the view, and the host and button it owns, go
    // before the view model.
    MainViewModel vm;

    QWidget view;
    // Owned by the view through its Qt parent, so it is never deleted by hand; the view must be
    // declared above for this initialiser to see it built.
    QPushButton* below = new QPushButton(QStringLiteral("below"), &view);
    // Created after the button, so as the later sibling it is stacked above it.
    DialogHost* host = new DialogHost(&view);
    int clicksBelow = 0;
};

TEST_F(DialogHostTest, IsHiddenUntilShownAndThenCoversTheWholeView)
{
    EXPECT_FALSE(host->isVisible());
    // An empty std::any asks for a card without content.
    host->Show(std::any{}, vm);
    EXPECT_TRUE(host->isVisible());
    EXPECT_EQ(host->geometry(), view.rect());

    // After Show, the host keeps matching the view's rectangle on later resizes.
    view.resize(700, 500);
    EXPECT_EQ(host->geometry(), view.rect());
}

// The card size expected at a given view width, with the view 800 tall.
struct CardSizeCase
{
    int viewWidth;
    QSize card;

    // Lets gtest name each instance by its width in the output.
    friend void PrintTo(const CardSizeCase& c, std::ostream* os) { *os << c.viewWidth << " wide"; }
};

class DialogHostCardSizeTest : public DialogHostTest,
                               public ::testing::WithParamInterface<CardSizeCase>
{ };

TEST_P(DialogHostCardSizeTest, TakesItsWidthFromTheViewAndIsCentred)
{
    const auto& c = GetParam();
    view.resize(c.viewWidth, 800);
    host->Show(std::any{}, vm);

    ASSERT_EQ(host->Cards().size(), 1);
    const QRect card = host->Cards().front()->geometry();
    EXPECT_EQ(card.size(), c.card);
    EXPECT_EQ(card.center().x(), view.rect().center().x());
    // For a 600-tall card in an 800-tall view the top is (800 - 600) / 2 = 100.
    EXPECT_EQ(card.top(), (800 - c.card.height()) / 2);
}

// The card is 800 wide when the view allows it and as wide as the view below that, e.g. 600 gives
// 600 and 400 gives 400; the height stays 600.
INSTANTIATE_TEST_SUITE_P(Widths, DialogHostCardSizeTest,
    ::testing::Values(CardSizeCase{1000, {800, 600}}, CardSizeCase{600, {600, 600}},
        CardSizeCase{400, {400, 600}},
        // 800 wide would put the close button out of the view.
        CardSizeCase{601, {601, 600}}));

TEST_F(DialogHostTest, CardIsNeverTallerOrWiderThanTheViewSoItsCloseButtonStaysInReach)
{
    host->Show(std::any{}, vm);
    QWidget& card = *host->Cards().front();
    // Before any resize the card has its full size.
    ASSERT_EQ(card.size(), QSize(800, 600));

    // The view becomes smaller than the card in both directions, so the card is cut to the whole
    // view at origin (0,0).
    view.resize(500, 300);
    EXPECT_EQ(card.geometry(), QRect(0, 0, 500, 300));
    // The close button's rectangle in view coordinates, taken from its top-left corner mapped up
    // through the card.
    const QRect close(CloseButtonOf(card).mapTo(&view, QPoint(0, 0)), CloseButtonOf(card).size());
    EXPECT_TRUE(view.rect().contains(close)) << "close button at " << close.x() << "," << close.y();

    view.resize(1000, 800);
    // Growing back restores 800 by 600, centred at ((1000 - 800) / 2, (800 - 600) / 2) = (100,
    // 100).
    EXPECT_EQ(card.geometry(), QRect(100, 100, 800, 600));
}

TEST_F(DialogHostTest, ANewCardGoesOnTopAndOneCloseRemovesEveryCard)
{
    host->Show(std::any{}, vm);
    host->Show(std::any{}, vm);
    ASSERT_EQ(host->Cards().size(), 2);
    // Cards lists the oldest card first, so back() is the one just shown.
    QWidget& newer = *host->Cards().back();

    QPushButton& newerClose = CloseButtonOf(newer);
    const QPoint closeCentre = newerClose.mapTo(&view, newerClose.rect().center());
    // The newer close button is the widget under its own centre, which proves the newer card is
    // stacked above the older one.
    EXPECT_EQ(TopmostAt(closeCentre), &newerClose);
    Testing::SaveScreenshot(view, QStringLiteral("dialog-host-two-cards"));

    QTest::mouseClick(&newerClose, Qt::LeftButton);
    EXPECT_FALSE(host->isVisible());
    EXPECT_TRUE(host->Cards().isEmpty());
    // The cards are gone from Cards() at once, but their widgets go only when the deferred
    // deletions run.
    FlushDeletions();
    EXPECT_TRUE(host->findChildren<QPushButton*>().isEmpty());
}

struct UnknownContentCase
{
    const char* what;
    std::any content;

    friend void PrintTo(const UnknownContentCase& c, std::ostream* os) { *os << c.what; }
};

class DialogHostUnknownContentTest : public DialogHostTest,
                                     public ::testing::WithParamInterface<UnknownContentCase>
{ };

TEST_P(DialogHostUnknownContentTest, GivesACardWithOnlyItsCloseButton)
{
    // None of these contents becomes a panel, so the card holds only its frame and close button.
    host->Show(GetParam().content, vm);
    ASSERT_EQ(host->Cards().size(), 1);
    QWidget& card = *host->Cards().front();

    auto* contentPanel = card.findChild<QWidget*>(QStringLiteral("DialogContent"));
    ASSERT_NE(contentPanel, nullptr);
    EXPECT_TRUE(contentPanel->findChildren<QWidget*>().isEmpty());
    const auto buttons = card.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    // The close glyph is the multiplication sign, 60 pixels wide, in a 35-pixel font.
    EXPECT_EQ(buttons.front()->text(), QStringLiteral("\u00D7"));
    EXPECT_EQ(buttons.front()->width(), 60);
    EXPECT_EQ(QFontInfo(buttons.front()->font()).pixelSize(), 35);

    QTest::mouseClick(buttons.front(), Qt::LeftButton);
    EXPECT_FALSE(host->isVisible());
}

// The string only spells a type name, the folk content is held by value, and the statistics
// pointer is null; each gives the bare card.
INSTANTIATE_TEST_SUITE_P(Contents, DialogHostUnknownContentTest,
    ::testing::Values(UnknownContentCase{"nothing", std::any{}},
        UnknownContentCase{"a number", std::any(42)},
        UnknownContentCase{"a text", std::any(std::string("FolkDatabaseDialogContent"))},
        UnknownContentCase{"a content by value", std::any(FolkDatabaseDialogContent{})},
        UnknownContentCase{"no statistics",
            std::any(std::shared_ptr<const InteractiveModeStatsDialogContent>())}));

TEST_F(DialogHostTest, AClickOnTheDimmedAreaDoesNothing)
{
    host->Show(std::any{}, vm);
    const QPoint outsideCard(20, 20);
    ASSERT_FALSE(host->Cards().front()->geometry().contains(outsideCard));
    // The host is topmost here, covering the button at (10,10).
    ASSERT_EQ(TopmostAt(outsideCard), host);

    // Neither the single nor the double click may reach the button below or close the card.
    QTest::mouseClick(host, Qt::LeftButton, {}, outsideCard);
    QTest::mouseDClick(host, Qt::LeftButton, {}, outsideCard);

    EXPECT_EQ(clicksBelow, 0);
    EXPECT_TRUE(host->isVisible());
    EXPECT_EQ(host->Cards().size(), 1);
}

TEST_F(DialogHostTest, ShowsWhatTheViewModelAsksFor)
{
    vm.OpenFoldDatabaseDialog();
    // Opening before SetDialogHost has nowhere to show its card.
    EXPECT_TRUE(host->Cards().isEmpty()) << "the view model has no host yet";

    vm.SetDialogHost(host);
    vm.OpenFoldDatabaseDialog();
    EXPECT_TRUE(host->isVisible());
    EXPECT_EQ(host->Cards().size(), 1);
    // Detached here because the view, and the host with it, is destroyed before the view model.
    vm.SetDialogHost(nullptr);
}

} // namespace
} // namespace Sorvane
