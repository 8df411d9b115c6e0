/*
 * Tests MainWindow in two ways: its InitialGeometry function over several available screen areas,
 * and a shown window. The shown window is built with a manual scheduler and a recording audio
 * driver installed. It must carry the program title both as its window title and in a
 * "WindowTitle" label, hold the MainView as its content and hand that view's dialog host to the
 * view model. A last test checks the icon image bundled as a resource.
 */
#include "Views/MainWindow.h"

#include "Controls/DialogHost.h"
#include "Models/SharedAudioDriver.h"
#include "Platform/ManualScheduler.h"
#include "Support/RecordingAudioDriver.h"
#include "Support/Screenshots.h"
#include "ViewModels/MainViewModel.h"
#include "Views/MainView.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace Sorvane {
namespace {

// A screen's available area and the window rectangle InitialGeometry must return for it.
struct GeometryCase
{
    const char* what;
    QRect available;
    QRect expected;

    friend void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.what; }
};

class MainWindowGeometryTest : public ::testing::TestWithParam<GeometryCase>
{ };

TEST_P(MainWindowGeometryTest, OpensAt1200By800WithinNinetyPercentOfTheScreenAndCentred)
{
    const auto& c = GetParam();
    EXPECT_EQ(MainWindow::InitialGeometry(QSize(1200, 800), c.available), c.expected);
}

// Laptop: 90% of 1280 by 720 is 1152 by 648, smaller than 1200 by 800, and centring gives x = 64,
// y = 36. Second screen: 691.2 is truncated to 691 and x = 1920 + 83.
INSTANTIATE_TEST_SUITE_P(Screens, MainWindowGeometryTest,
    ::testing::Values(GeometryCase{"full HD", QRect(0, 0, 1920, 1080), QRect(360, 140, 1200, 800)},
        GeometryCase{"below a top panel", QRect(0, 32, 1920, 1048), QRect(360, 156, 1200, 800)},
        GeometryCase{"a laptop", QRect(0, 0, 1280, 720), QRect(64, 36, 1152, 648)},
        GeometryCase{"a second screen", QRect(1920, 0, 1366, 768), QRect(2003, 38, 1200, 691)},
        // Narrow enough for the narrow arrangement.
        GeometryCase{"a small tablet", QRect(0, 0, 600, 900), QRect(30, 50, 540, 800)}));

TEST(MainWindowTest, ShowsTheProgramsTitleAndIconAndHoldsTheMainView)
{
    // The scheduler and driver are installed before the view model and window exist, and their
    // scopes end after those are destroyed.
    ManualScheduler scheduler;
    ScopedCurrentScheduler installedScheduler(scheduler);
    Testing::RecordingAudioDriver driver;
    SharedAudioDriver::Scope installedDriver(driver);
    MainViewModel vm;
    MainWindow window;
    window.SetViewModel(vm);
    window.show();

    const QString title = QStringLiteral("Sorvane - Simple Functional Ear Trainer");
    EXPECT_EQ(window.windowTitle(), title);
    auto* shownTitle = window.findChild<QLabel*>(QStringLiteral("WindowTitle"));
    ASSERT_NE(shownTitle, nullptr);
    EXPECT_EQ(shownTitle->text(), title);
    EXPECT_EQ(window.Content(), &window.View());
    EXPECT_EQ(vm.DialogHost(), &window.View().DialogHost());
    ASSERT_FALSE(window.windowIcon().isNull());
    Testing::SaveScreenshot(window, QStringLiteral("main-window"));
}

TEST(MainWindowTest, IconIsOurOwnSquareImageWithATransparentGround)
{
    // The ":/" prefix loads the image from the Qt resource system.
    const QImage icon(QStringLiteral(":/Assets/logo.png"));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(256, 256));
    EXPECT_EQ(icon.depth(), 32);
    EXPECT_TRUE(icon.hasAlphaChannel());
    // Rounded corners, and the accent at the top of the circle.
    EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(icon.pixelColor(128, 36).rgb(), QColor(0xFA, 0xCE, 0x68).rgb());
}

} // namespace
} // namespace Sorvane
