/*
 * Checks the folk database dialog that the view model opens through the dialog host. Its title
 * counts the melodies, each embedded melody gets one ghost-styled button in store order, the
 * buttons wrap and scroll inside narrow cards, and a click stores exactly that melody's bytes in
 * the game and closes every card. The fixture hands the host to the view model on construction and
 * takes it back on destruction. Open lets the posted layout requests settle before any geometry is
 * read. A separate test shows how FolkMelodyCaption turns resource names into button captions.
 */
#include "Controls/DialogHost.h"
#include "Kit/StyleClass.h"
#include "Models/EmbeddedResources.h"
#include "Support/Screenshots.h"
#include "Support/VirtualTimeFixture.h"
#include "ViewModels/MainViewModel.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Sorvane {
namespace {

// A stand-in for the main view with the dialog host over it and the view model, which opens the
// folk database dialog.
class FolkDatabaseDialogTest : public Testing::VirtualTimeFixture
{
protected:
    FolkDatabaseDialogTest()
    {
        view.resize(1000, 800);
        view.show();
        // Without a host the view model's open call shows nothing, so the tests need this before
        // Open.
        vm.SetDialogHost(host);
    }

    // The destructor body runs before the members are destroyed; the view, destroyed before the
    // view model, deletes the host, so the view model must drop it first.
    ~FolkDatabaseDialogTest() override { vm.SetDialogHost(nullptr); }

    // Opens the dialog as the view model does, and lets the new card lay itself out: a scroll
    // area and the lines inside it settle over a few rounds of posted layout requests.
    void Open()
    {
        // The new card is the last one in Cards(), which MelodyButtons and Scroller read.
        vm.OpenFoldDatabaseDialog();
        for (int round = 0; round < 5; ++round)
            QCoreApplication::processEvents();
    }

    // The melody buttons in the order they are laid out: line by line, left to right.
    std::vector<QPushButton*> MelodyButtons() const
    {
        // Reads the newest card, so a second dialog stacked over the first is the one searched.
        auto* melodies = host->Cards().back()->findChild<QWidget*>(QStringLiteral("FolkMelodies"));
        EXPECT_NE(melodies, nullptr);
        auto buttons = melodies->findChildren<QPushButton*>();
        // Pairs compare row first, then column; a button at y 10, x 200 comes before one at y 50,
        // x 10, and stable_sort keeps equal positions in their found order.
        std::stable_sort(buttons.begin(), buttons.end(), [](const QWidget* a, const QWidget* b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        // Copies the sorted QList into the std::vector callers loop over.
        return {buttons.begin(), buttons.end()};
    }

    QPushButton& ButtonReading(const QString& caption) const
    {
        for (auto* button : MelodyButtons()) {
            if (button->text() == caption)
                return *button;
        }
        // ADD_FAILURE marks the test failed but lets it go on, so a reference to the first button
        // is still returned.
        ADD_FAILURE() << "no button reads " << caption.toStdString();
        return *MelodyButtons().front();
    }

    QScrollArea& Scroller() const
    {
        auto* melodies = host->Cards().back()->findChild<QWidget*>(QStringLiteral("FolkMelodies"));
        // The melodies widget sits in the scroll area's viewport, so its grandparent is the scroll
        // area.
        return *qobject_cast<QScrollArea*>(melodies->parentWidget()->parentWidget());
    }

    MainViewModel vm;

    QWidget view;
    DialogHost* host = new DialogHost(&view);
};

TEST_F(FolkDatabaseDialogTest, ListsEveryEmbeddedMelodyAsAGhostButtonInStoreOrder)
{
    Open();
    ASSERT_EQ(host->Cards().size(), 1);

    auto* title = host->Cards().back()->findChild<QLabel*>(QStringLiteral("FolkDatabaseTitle"));
    ASSERT_NE(title, nullptr);
    // The count in parentheses matches the 16 embedded melodies asserted in the next test.
    EXPECT_EQ(title->text(), QStringLiteral("Folk Database(16)"));
    EXPECT_EQ(QFontInfo(title->font()).pixelSize(), 30);
    // The title's text, after its left content margin, starts 20 pixels into the card.
    EXPECT_EQ(
        title->mapTo(host->Cards().back(), QPoint(0, 0)).x() + title->contentsMargins().left(), 20);

    QStringList captions;
    for (const auto* button : MelodyButtons()) {
        captions.append(button->text());
        EXPECT_TRUE(StyleClass::Has(*button, QStringLiteral("Ghost")));
    }
    // The expected captions run alphabetically, one per embedded melody.
    EXPECT_EQ(captions,
        (QStringList{"Amazing Grace", "Blessed Assurance", "Frere Jacques",
            "Great Is Thy Faithfulness", "Happy Birthday", "In Christ Alone", "Joy To The World",
            "London Bridge Is Falling Down", "Ode To Joy", "Perfect", "Pop Goes The Weasel",
            "To God Be The Glory", "Twinkle Twinkle Little Star", "What A Friend We Have In Jesus",
            "When The Saints Go Marching In", "Yankee Doodle"}));

    Testing::SaveScreenshot(view, QStringLiteral("folk-database-dialog"));
}

TEST_F(FolkDatabaseDialogTest, AClickStoresExactlyThatMelodysBytesAndClosesEveryCard)
{
    // Two melodies with different bytes, so a match later proves the clicked one was stored rather
    // than either.
    const auto names = EmbeddedResources::GetMelodyFiles();
    ASSERT_EQ(names.size(), 16u);
    const std::string chosen = "Sorvane.FolkDatabase.Ode_To_Joy.mf";
    const std::string other = "Sorvane.FolkDatabase.Happy_Birthday.mf";
    const auto bytesOf = [](const std::string& name) {
        return *EmbeddedResources::GetMelodyFile(name);
    };
    ASSERT_NE(bytesOf(chosen), bytesOf(other));

    Open();
    // A second open stacks another card over the first, so the one click below must close both.
    vm.OpenFoldDatabaseDialog();
    ASSERT_EQ(host->Cards().size(), 2) << "two dialogs, one over the other";
    QTest::mouseClick(&ButtonReading(QStringLiteral("Ode To Joy")), Qt::LeftButton);

    // The stored data equals the resource's bytes exactly.
    EXPECT_EQ(vm.Game().FolkMelodyData(), bytesOf(chosen));
    EXPECT_FALSE(host->isVisible());
    EXPECT_TRUE(host->Cards().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(host->findChildren<QPushButton*>().isEmpty());
    // Choosing a melody stores it without starting play.
    EXPECT_FALSE(vm.Game().IsPlaying());

    // Choosing again keeps only the second choice.
    Open();
    // Stores the second melody's bytes in place of the first.
    QTest::mouseClick(&ButtonReading(QStringLiteral("Happy Birthday")), Qt::LeftButton);
    EXPECT_EQ(vm.Game().FolkMelodyData(), bytesOf(other));
}

TEST_F(FolkDatabaseDialogTest, TheButtonsWrapToTheCardsWidthAndScroll)
{
    struct Case
    {
        int viewWidth;
        int cardWidth;
    };
    std::vector<std::size_t> lineCounts;
    // At 1000 wide the card is held to 800; at 400 it takes the view's full width.
    for (const Case c : {Case{1000, 800}, Case{400, 400}}) {
        SCOPED_TRACE(c.viewWidth);
        view.resize(c.viewWidth, 500);
        Open();
        ASSERT_EQ(host->Cards().back()->width(), c.cardWidth);

        QScrollArea& scroller = Scroller();
        // Lines wrap inside the viewport, whose width excludes the vertical scroll bar.
        const int lineWidth = scroller.viewport()->width();
        std::set<int> lines;
        for (const auto* button : MelodyButtons()) {
            // Every button keeps a 10-pixel margin from both sides of the viewport.
            EXPECT_GE(button->x(), 10);
            EXPECT_LE(button->geometry().right(), lineWidth - 10) << button->text().toStdString();
            // Each distinct y is one wrapped line.
            lines.insert(button->y());
        }
        EXPECT_GT(lines.size(), 1u);
        lineCounts.push_back(lines.size());

        // The last line can be scrolled into view.
        const QWidget& last = *MelodyButtons().back();
        // Scrolls to the bottom so the last line must then fit in the viewport.
        scroller.verticalScrollBar()->setValue(scroller.verticalScrollBar()->maximum());
        // The last button's bottom edge in viewport coordinates.
        const QPoint lastInViewport = last.mapTo(scroller.viewport(), QPoint(0, last.height()));
        EXPECT_LE(lastInViewport.y(), scroller.viewport()->height());
        if (c.viewWidth == 400)
            Testing::SaveScreenshot(view, QStringLiteral("folk-database-dialog-narrow"));
        // Clears the cards so the next Open's card is the only one measured.
        host->Hide();
    }
    // lineCounts[1] comes from the 400-wide card and lineCounts[0] from the 800-wide one.
    EXPECT_GT(lineCounts[1], lineCounts[0]) << "a narrower card wraps into more lines";
}

TEST(FolkMelodyCaptionTest, DropsThePrefixAndTheEndingAndSpellsUnderscoresAsBlanks)
{
    // The prefix is removed first and only in its exact case, then a trailing ".mf" in any case,
    // then underscores become blanks; "Sorvane.FolkDatabase.mf" keeps "mf" because nothing dotted
    // is left, and "..mf" leaves nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"Sorvane.FolkDatabase.Amazing_Grace.mf", "Amazing Grace"},
        {"Sorvane.FolkDatabase.When_The_Saints_Go_Marching_In.mf",
            "When The Saints Go Marching In"},
        // Without the prefix the full text stays, apart from the ending.
        {"Other.Folk_Tune.mf", "Other.Folk Tune"},
        {"Sorvane.FolkDatabase.Upper.MF", "Upper"},
        {"Sorvane.FolkDatabase.Mixed.mF", "Mixed"},
        {"sorvane.folkdatabase.Lower_Prefix.mf", "sorvane.folkdatabase.Lower Prefix"},
        {"Sorvane.FolkDatabase.No_Ending", "No Ending"},
        {"Sorvane.FolkDatabase.Tune_mf", "Tune mf"},
        {"Sorvane.FolkDatabase.mf", "mf"},
        {"Sorvane.FolkDatabase..mf", ""},
        {"ab", "ab"},
    };
    // Streaming the name labels each failing case.
    for (const auto& [name, caption] : cases)
        EXPECT_EQ(DialogHost::FolkMelodyCaption(name), QString::fromUtf8(caption)) << name;
}

} // namespace
} // namespace Sorvane
