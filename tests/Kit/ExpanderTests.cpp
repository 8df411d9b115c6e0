/*
 * Drives an Expander through its header. It starts collapsed at header height, and a click or
 * Space toggles it and emits ExpandedChanged with the new state. The widget below then moves by
 * the content's height plus padding. The fixture puts the expander over a label in a column with
 * 10 pixels of spacing and a trailing stretch, so the label's top measures the room the expander
 * takes. Other tests check that hiding and showing keep the state and that new content discards
 * the old.
 */
#include "Kit/Expander.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace Sorvane {
namespace {

// An expander with a tall content and a label below it, laid out in a column.
class ExpanderTest : public ::testing::Test
{
protected:
    ExpanderTest()
    {
        // Adding expander and below to a layout on window reparents them, so window's destruction
        // deletes them.
        auto* layout = new QVBoxLayout(&window);
        layout->setSpacing(10);
        layout->addWidget(expander);
        layout->addWidget(below);
        // The stretch takes the spare height so the expander and the label keep their own heights
        // instead of being spread apart.
        layout->addStretch(1);
        // A fixed height makes the expected shift exact: 120 plus kPadding above and below.
        content->setFixedHeight(120);
        expander->SetContent(content);
        window.resize(400, 600);
        window.show();
        Settle();
    }

    void Settle()
    {
        // A layout request climbs one level per round.
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
    }
    int BelowTop() const { return below->geometry().top(); }

    QWidget window;
    Expander* expander = new Expander(QStringLiteral("Included Scale Degrees"));
    QLabel* content = new QLabel(QStringLiteral("content"));
    QLabel* below = new QLabel(QStringLiteral("below"));
};

TEST_F(ExpanderTest, StartsCollapsedWithItsContentTakingNoRoom)
{
    EXPECT_FALSE(expander->IsExpanded());
    EXPECT_FALSE(content->isVisible());
    EXPECT_EQ(expander->height(), Expander::kHeaderHeight);
    // QRect::bottom is top plus height minus one, hence the +1 before the 10 pixels of spacing.
    EXPECT_EQ(BelowTop(), expander->geometry().bottom() + 1 + 10);
}

TEST_F(ExpanderTest, AHeaderClickOpensItAndTheNextClosesItAgain)
{
    QSignalSpy changed(expander, &Expander::ExpandedChanged);
    const int collapsedTop = BelowTop();

    QTest::mouseClick(&expander->HeaderButton(), Qt::LeftButton);
    Settle();
    EXPECT_TRUE(expander->IsExpanded());
    EXPECT_TRUE(content->isVisible());
    EXPECT_EQ(BelowTop(), collapsedTop + 120 + 2 * Expander::kPadding);
    // The content's origin, mapped to window coordinates, must fall inside the expander's
    // geometry, so the content is shown in place rather than elsewhere.
    EXPECT_TRUE(expander->geometry().contains(content->mapTo(&window, QPoint(0, 0))));

    QTest::mouseClick(&expander->HeaderButton(), Qt::LeftButton);
    Settle();
    EXPECT_FALSE(expander->IsExpanded());
    EXPECT_FALSE(content->isVisible());
    EXPECT_EQ(BelowTop(), collapsedTop);
    // ASSERT stops the test before the spy is indexed when fewer than two signals arrived.
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed[0][0].toBool(), true);
    EXPECT_EQ(changed[1][0].toBool(), false);
}

TEST_F(ExpanderTest, TheHeaderTakesTheKeyboardFocusAndSpaceFlipsIt)
{
    EXPECT_TRUE(expander->HeaderButton().focusPolicy() & Qt::TabFocus);
    expander->HeaderButton().setFocus();
    // The state is checked straight after each key click with no Settle, so the toggle must happen
    // during the key handling itself.
    QTest::keyClick(&expander->HeaderButton(), Qt::Key_Space);
    EXPECT_TRUE(expander->IsExpanded());
    QTest::keyClick(&expander->HeaderButton(), Qt::Key_Space);
    EXPECT_FALSE(expander->IsExpanded());
}

TEST_F(ExpanderTest, KeepsItsStateWhileItIsHiddenAndShownAgain)
{
    // As a visibility binding hides the expander for a game mode and shows it for the next.
    expander->SetExpanded(true);
    expander->hide();
    expander->show();
    Settle();
    EXPECT_TRUE(expander->IsExpanded());
    EXPECT_TRUE(content->isVisible());

    expander->SetExpanded(false);
    expander->hide();
    expander->show();
    Settle();
    EXPECT_FALSE(expander->IsExpanded());
    EXPECT_FALSE(content->isVisible());
}

TEST_F(ExpanderTest, ANewContentReplacesTheOldOne)
{
    QPointer<QLabel> old = content;
    auto* replacement = new QLabel(QStringLiteral("new"));
    expander->SetContent(replacement);
    expander->SetExpanded(true);
    // Deferred deletes run only when events are processed; sending them here lets a deleteLater of
    // the old content finish before the QPointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(expander->Content(), replacement);
    EXPECT_TRUE(replacement->isVisible());
}

} // namespace
} // namespace Sorvane
