/*
 * Tests a frameless window that draws its own title bar and handles moving and resizing itself.
 * Two pure static functions are tested with tables: EdgesAt finds which edges lie under a point in
 * a border band, and ResizedGeometry moves only the dragged edges and stops at a minimum size. A
 * fixture shows a titled window with a content widget. Its parts, the title bar, icon, title label
 * and buttons, are found by object name. Later tests click, double-click and drag those parts and
 * the native window, and check the resulting state and geometry.
 */
#include "Kit/Window.h"

#include "Support/Screenshots.h"

#include <QAbstractButton>
#include <QIcon>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace Sorvane {
namespace {

// PrintTo makes a failing case print its point instead of raw bytes.
struct EdgesCase
{
    QPoint position;
    Qt::Edges edges;

    friend void PrintTo(const EdgesCase& c, std::ostream* os)
    {
        *os << c.position.x() << "," << c.position.y();
    }
};

class WindowEdgesTest : public ::testing::TestWithParam<EdgesCase>
{ };

// A 200 x 100 window grabbed within 5 pixels of its edges.
TEST_P(WindowEdgesTest, FindsTheEdgesUnderThePointer)
{
    // With a 5 pixel band, x from 0 to 4 is the left edge and x from 195 to 199 is the right, so
    // (4, 50) gives the left edge but (5, 5) gives none; y = 0 is the top and y = 99 the bottom.
    EXPECT_EQ(Window::EdgesAt(GetParam().position, QSize(200, 100), 5), GetParam().edges);
}

INSTANTIATE_TEST_SUITE_P(Points, WindowEdgesTest,
    ::testing::Values(EdgesCase{{100, 50}, {}}, EdgesCase{{5, 5}, {}},
        EdgesCase{{0, 50}, Qt::LeftEdge}, EdgesCase{{4, 50}, Qt::LeftEdge},
        EdgesCase{{195, 50}, Qt::RightEdge}, EdgesCase{{199, 50}, Qt::RightEdge},
        EdgesCase{{100, 0}, Qt::TopEdge}, EdgesCase{{100, 99}, Qt::BottomEdge},
        EdgesCase{{0, 0}, Qt::LeftEdge | Qt::TopEdge},
        EdgesCase{{199, 99}, Qt::RightEdge | Qt::BottomEdge},
        EdgesCase{{199, 0}, Qt::RightEdge | Qt::TopEdge},
        // Outside the window, the pointer belongs to someone else.
        EdgesCase{{200, 50}, {}}, EdgesCase{{-1, 50}, {}}));

// One drag, given as the edges held, the pointer's travel from the press and the geometry expected
// after it.
struct ResizeCase
{
    const char* what;
    Qt::Edges edges;
    QPoint travel;
    QRect expected;

    friend void PrintTo(const ResizeCase& c, std::ostream* os) { *os << c.what; }
};

class WindowResizeTest : public ::testing::TestWithParam<ResizeCase>
{ };

// A window at (100, 100), 400 x 300, no smaller than 150 x 120.
TEST_P(WindowResizeTest, MovesOnlyTheDraggedEdgesAndStopsAtTheMinimum)
{
    const auto& c = GetParam();
    EXPECT_EQ(
        Window::ResizedGeometry(QRect(100, 100, 400, 300), c.edges, c.travel, QSize(150, 120)),
        c.expected);
}

// Only the held edges follow the travel, so "left wider" moves x by -50 to 50 and widens to 450
// while its y travel is ignored. Past the minimum the size stops at 150 by 120 and the opposite
// edge stays put. For "left past the minimum", the right edge stays at 500, so x = 500 - 150 =
// 350; for "top past the minimum", the bottom stays at 400, so y = 280.
INSTANTIATE_TEST_SUITE_P(Drags, WindowResizeTest,
    ::testing::Values(ResizeCase{"right wider", Qt::RightEdge, {50, 30}, QRect(100, 100, 450, 300)},
        ResizeCase{"left wider", Qt::LeftEdge, {-50, 30}, QRect(50, 100, 450, 300)},
        ResizeCase{
            "bottom right", Qt::RightEdge | Qt::BottomEdge, {-20, 40}, QRect(100, 100, 380, 340)},
        ResizeCase{"top left", Qt::LeftEdge | Qt::TopEdge, {10, 20}, QRect(110, 120, 390, 280)},
        ResizeCase{"right past the minimum", Qt::RightEdge, {-300, 0}, QRect(100, 100, 150, 300)},
        ResizeCase{"left past the minimum", Qt::LeftEdge, {300, 0}, QRect(350, 100, 150, 300)},
        ResizeCase{"top past the minimum", Qt::TopEdge, {0, 250}, QRect(100, 280, 400, 120)}));

class WindowTest : public ::testing::Test
{
protected:
    WindowTest()
    {
        window->setWindowTitle(QStringLiteral("A title"));
        window->SetContent(content);
        window->setGeometry(100, 100, 500, 400);
        window->show();
        // Waiting for exposure makes sure the native window exists and the geometry is applied
        // before any test reads it or sends it events.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Looks a child up by object name, with a button as the default type, and reports which name
    // is missing when none is found.
    template <typename T = QAbstractButton>
    T& Part(const char* name) const
    {
        auto* part = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(part, nullptr) << name;
        return *part;
    }

    std::unique_ptr<Window> window = std::make_unique<Window>();
    QWidget* content = new QWidget;
};

TEST_F(WindowTest, IsFramelessWithItsTitleAboveTheContent)
{
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    // The icon part stays hidden until the window has an icon to show.
    EXPECT_FALSE(Part<QWidget>("WindowIcon").isVisible()) << "no icon to show";
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    window->setWindowIcon(QIcon(icon));
    EXPECT_TRUE(Part<QWidget>("WindowIcon").isVisible());
    EXPECT_EQ(Part<QLabel>("WindowTitle").text(), QStringLiteral("A title"));
    window->setWindowTitle(QStringLiteral("Another title"));
    EXPECT_EQ(Part<QLabel>("WindowTitle").text(), QStringLiteral("Another title"));

    const QWidget& titleBar = Part<QWidget>("WindowTitleBar");
    EXPECT_EQ(titleBar.height(), Window::kTitleBarHeight);
    // QRect's bottom() is the last row inside, so the content begins on the very next row under
    // the title bar.
    EXPECT_EQ(content->geometry().top(), titleBar.geometry().bottom() + 1);
    // Content ends one row above the window's last row when not maximised, leaving a one-pixel
    // border row below it.
    EXPECT_EQ(content->geometry().bottom(), window->height() - 2) << "inside the border";
    Testing::SaveScreenshot(*window, QStringLiteral("window"));
    Testing::SaveScreenshot(*window, QStringLiteral("window@2x"), 2.0);
}

TEST_F(WindowTest, MaximiseButtonAndDoubleClickToggleTheMaximisedState)
{
    auto& maximize = Part("WindowMaximizeButton");
    QTest::mouseClick(&maximize, Qt::LeftButton);
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(maximize.toolTip(), QStringLiteral("Restore"));
    // Lets the layout catch up with the maximised size before the content geometry is read.
    QCoreApplication::processEvents();
    // Maximised, the content reaches the window's last row, so the border row is gone.
    EXPECT_EQ(content->geometry().bottom(), window->height() - 1) << "no border when maximised";

    QTest::mouseClick(&maximize, Qt::LeftButton);
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(maximize.toolTip(), QStringLiteral("Maximize"));

    auto& titleBar = Part<QWidget>("WindowTitleBar");
    // A double-click inside the title bar toggles the maximised state the same way the button
    // does.
    QTest::mouseDClick(&titleBar, Qt::LeftButton, {}, QPoint(200, 18));
    EXPECT_TRUE(window->isMaximized());
    QTest::mouseDClick(&titleBar, Qt::LeftButton, {}, QPoint(200, 18));
    EXPECT_FALSE(window->isMaximized());
}

TEST_F(WindowTest, MinimiseAndCloseButtons)
{
    QTest::mouseClick(&Part("WindowMinimizeButton"), Qt::LeftButton);
    EXPECT_TRUE(window->isMinimized());
    // The window is restored so that the close button is clicked on a visible, normal window.
    window->showNormal();

    QTest::mouseClick(&Part("WindowCloseButton"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

// The offscreen platform has no window manager to move or resize windows, so the window follows
// the pointer itself, as it does on such a desktop.
TEST_F(WindowTest, DraggingTheTitleBarMovesTheWindow)
{
    auto& titleBar = Part<QWidget>("WindowTitleBar");
    const QPoint start = window->pos();
    QTest::mousePress(&titleBar, Qt::LeftButton, {}, QPoint(200, 18));
    QTest::mouseMove(&titleBar, QPoint(230, 8));
    QTest::mouseRelease(&titleBar, Qt::LeftButton, {}, QPoint(230, 8));
    // The pointer went from (200, 18) to (230, 8), so the window moves by (30, -10) and keeps its
    // size.
    EXPECT_EQ(window->pos(), start + QPoint(30, -10));
    EXPECT_EQ(window->size(), QSize(500, 400));
}

TEST_F(WindowTest, DraggingTheBottomRightCornerResizesTheWindow)
{
    QWindow* native = window->windowHandle();
    ASSERT_NE(native, nullptr);
    // (498, 398) is within the border band at the bottom-right corner of the 500 by 400 window.
    // The drag of (40, 20) grows it to 540 by 420 and leaves its origin in place.
    QTest::mousePress(native, Qt::LeftButton, {}, QPoint(498, 398));
    QTest::mouseMove(native, QPoint(538, 418));
    QTest::mouseRelease(native, Qt::LeftButton, {}, QPoint(538, 418));
    EXPECT_EQ(window->geometry(), QRect(100, 100, 540, 420));
}

} // namespace
} // namespace Sorvane
