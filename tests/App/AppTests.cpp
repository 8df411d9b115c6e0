#include "App.h"

#include "Controls/DialogHost.h"
#include "Platform/Scheduler.h"
#include "ViewModels/MainViewModel.h"
#include "Views/MainView.h"
#include "Views/MainWindow.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace Sorvane {
namespace {

TEST(AppTest, ShowsTheMainWindowWithTheViewModelInPlace)
{
    std::optional<App> app(std::in_place, App::Prepare(*qApp));
    MainWindow& window = app->MainWindow();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(QApplication::topLevelWidgets().contains(&window));
    EXPECT_EQ(window.View().ViewModel(), &app->ViewModel());
    EXPECT_EQ(app->ViewModel().DialogHost(), &window.View().DialogHost());
    // The view had its view model by its first size, and made its content then.
    ASSERT_NE(window.View().Content(), nullptr);
    EXPECT_EQ(
        window.View().Content()->ContentLayout(), MainView::LayoutForWidth(window.View().width()));
    // The game's waits run on the GUI thread's event loop.
    EXPECT_NE(Scheduler::TryCurrent(), nullptr);

    app.reset();
    EXPECT_EQ(Scheduler::TryCurrent(), nullptr);
}

} // namespace
} // namespace Sorvane
