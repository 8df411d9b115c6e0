#pragma once

#include "Kit/ComboBox.h"
#include "Kit/FrameAnimation.h"
#include "Support/CapturedStdout.h"
#include "Support/FakeAnimationClock.h"
#include "Support/VirtualTimeFixture.h"
#include "ViewModels/MainViewModel.h"
#include "Views/MainContent.h"
#include "Views/MainView.h"
#include "Views/SettingsCard.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QPainter>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace Sorvane::Testing {

// The main content on the main view's background, at a window size of the test's choosing.
class ContentHost final : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), MainView::Background(size()));
    }
};

// A view model over a game in virtual time with the recording driver, and its main content in
// a shown window, wide (1200 x 800) unless the test asks otherwise. Every animation of the content
// runs on a fake clock that only the test moves.
class MainContentFixture : public VirtualTimeFixture
{
protected:
    void Show(MainContent::Layout layout = MainContent::Layout::Wide, QSize size = {1200, 800})
    {
        content = new MainContent(vm, layout);
        auto* column = new QVBoxLayout(&host);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(content);
        for (FrameAnimation* animation : Animations())
            animation->SetClock(clock);
        host.resize(size);
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
        Settle();
    }

    std::vector<FrameAnimation*> Animations() const
    {
        std::vector<FrameAnimation*> animations;
        for (QObject* object : content->findChildren<QObject*>()) {
            if (auto* animation = dynamic_cast<FrameAnimation*>(object))
                animations.push_back(animation);
        }
        return animations;
    }

    // Moves the animation clock on and lets every running animation take its frame.
    void RunAnimations(std::chrono::milliseconds by)
    {
        clock.Advance(by);
        for (FrameAnimation* animation : Animations())
            animation->Tick();
        Settle();
    }
    void FinishAnimations() { RunAnimations(std::chrono::seconds(5)); }

    // Lets the layouts catch up: a layout request climbs one level per round.
    static void Settle()
    {
        for (int round = 0; round < 12; ++round)
            QCoreApplication::processEvents();
    }

    const SettingsCard::Parts& Card() const { return content->Card().Controls(); }

    // Opens the combo box's list with a click and takes the entry with the text from the
    // keyboard, as a user may: down to it from the first entry, then Return.
    void Choose(ComboBox& combo, const QString& text)
    {
        const int row = combo.findText(text);
        ASSERT_GE(row, 0) << text.toStdString();
        ScrollTo(combo);
        QTest::mouseClick(&combo, Qt::LeftButton);
        QAbstractItemView* list = combo.view();
        ASSERT_TRUE(list->isVisible()) << "the list opens";
        QTest::keyClick(list, Qt::Key_Home);
        for (int step = 0; step < row; ++step)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_FALSE(list->isVisible()) << "the list closes";
        EXPECT_EQ(combo.currentText(), text);
        Settle();
    }

    // A click in the middle of the widget, after bringing it into the card's view.
    void Click(QWidget& widget)
    {
        ScrollTo(widget);
        QTest::mouseClick(&widget, Qt::LeftButton);
    }
    void ScrollTo(QWidget& widget) { content->Card().Scroller().ensureWidgetVisible(&widget); }

    // Whether the widget would be drawn, given what its ancestors show.
    bool Shown(const QWidget& widget) const { return widget.isVisibleTo(&host); }

    CapturedStdout console;
    FakeAnimationClock clock;
    MainViewModel vm;
    Game& game = vm.Game();
    // Destroyed before the view model, as in the program.
    ContentHost host;
    MainContent* content = nullptr;
};

} // namespace Sorvane::Testing
