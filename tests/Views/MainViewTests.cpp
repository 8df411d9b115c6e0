/*
 * Tests MainView against a MainViewModel under a virtual-time fixture. The view builds its main
 * content only once it has been shown and also has a view model. It picks the wide or narrow
 * arrangement from its width at that moment and keeps it through later resizes. It lends its
 * dialog host to the view model for as long as it lives, and it paints a diagonal gradient behind
 * the card.
 */
#include "Views/MainView.h"

#include "Controls/DialogHost.h"
#include "Support/Screenshots.h"
#include "Support/VirtualTimeFixture.h"
#include "ViewModels/MainViewModel.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>

namespace Sorvane {
namespace {

class MainViewTest : public Testing::VirtualTimeFixture
{
protected:
    MainViewModel vm;
    // Destroyed before the view model, as in the program.
    std::unique_ptr<MainView> view = std::make_unique<MainView>();
};

// A width at first show, the arrangement that width must produce, and a width on the other side of
// the boundary that must no longer change it.
struct LayoutCase
{
    int firstWidth;
    MainContent::Layout layout;
    int laterWidth;

    // Names each case in test output by its two widths.
    friend void PrintTo(const LayoutCase& c, std::ostream* os)
    {
        *os << "first " << c.firstWidth << ", then " << c.laterWidth;
    }
};

class MainViewLayoutTest : public MainViewTest, public ::testing::WithParamInterface<LayoutCase>
{ };

TEST_P(MainViewLayoutTest, ChoosesTheArrangementOnceAtTheFirstSize)
{
    const auto& c = GetParam();
    view->SetViewModel(vm);
    view->resize(c.firstWidth, 700);
    EXPECT_EQ(view->Content(), nullptr) << "the size of a view never shown is not its first";

    view->show();
    MainContent* content = view->Content();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->ContentLayout(), c.layout);
    EXPECT_EQ(content->parentWidget(), &view->MainPanel());

    // Crossing the boundary after the first show, then shrinking only the height, must keep the
    // same content object and arrangement.
    view->resize(c.laterWidth, 700);
    view->resize(c.firstWidth, 300);
    EXPECT_EQ(view->Content(), content);
    EXPECT_EQ(content->ContentLayout(), c.layout);
}

// The cases bracket the boundary: 601 and 1200 give Wide, while 600 and 599 give Narrow, and each
// later width crosses to the other side.
INSTANTIATE_TEST_SUITE_P(Widths, MainViewLayoutTest,
    ::testing::Values(LayoutCase{601, MainContent::Layout::Wide, 400},
        LayoutCase{1200, MainContent::Layout::Wide, 400},
        LayoutCase{600, MainContent::Layout::Narrow, 1200},
        LayoutCase{599, MainContent::Layout::Narrow, 1200}));

TEST_F(MainViewTest, WaitsForItsViewModelBeforeMakingTheContent)
{
    view->resize(900, 700);
    view->show();
    EXPECT_EQ(view->Content(), nullptr);

    view->SetViewModel(vm);
    ASSERT_NE(view->Content(), nullptr);
    EXPECT_EQ(view->Content()->ContentLayout(), MainContent::Layout::Wide);
}

TEST_F(MainViewTest, HandsItsDialogHostToTheViewModelAndTakesItBackWhenItGoes)
{
    view->resize(900, 700);
    view->SetViewModel(vm);
    view->show();
    EXPECT_EQ(vm.DialogHost(), &view->DialogHost());

    // The view model's dialogs open above the main content.
    vm.OpenFoldDatabaseDialog();
    // The hit test lands on the dialog host rather than on anything of the main content, so the
    // host lies on top while a dialog is open.
    const QPoint besideTheCard(20, 350);
    QWidget* hit = view->childAt(besideTheCard);
    EXPECT_EQ(hit, &view->DialogHost());
    Testing::SaveScreenshot(*view, QStringLiteral("main-view-with-dialog"));

    // Destroying the view must clear the view model's host pointer, and the next open call runs
    // with no host at all.
    view.reset();
    EXPECT_EQ(vm.DialogHost(), nullptr);
    vm.OpenFoldDatabaseDialog(); // nowhere to show it, and nothing left dangling
}

// Each channel within 1 of the expected colour (the gradient is dithered to 8 bits).
::testing::AssertionResult Near(QColor actual, QColor expected)
{
    // Example: an expected 0x10 passes against 0x0F or 0x11 but fails against 0x12, and all three
    // channels must pass.
    const bool near = std::abs(actual.red() - expected.red()) <= 1
        && std::abs(actual.green() - expected.green()) <= 1
        && std::abs(actual.blue() - expected.blue()) <= 1;
    if (near)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << actual.name().toStdString() << " is not " << expected.name().toStdString();
}

TEST_F(MainViewTest, BackgroundTurnsFromNearBlackToIndigoAlongTheDiagonal)
{
    view->resize(800, 600);
    view->SetViewModel(vm);
    view->show();
    // The main content's card would cover part of the background.
    view->MainPanel().hide();
    const QImage image(Testing::SaveScreenshot(*view, QStringLiteral("main-view")));
    ASSERT_FALSE(image.isNull());

    // Projected onto the 800 by 600 diagonal, (200, 450) lies at 0.43 and (400, 300) at 0.5, and
    // both still show the first stop.
    const QColor nearBlack(0x0A, 0x0A, 0x0A);
    EXPECT_TRUE(Near(image.pixelColor(0, 0), nearBlack));
    EXPECT_TRUE(Near(image.pixelColor(200, 450), nearBlack));
    EXPECT_TRUE(Near(image.pixelColor(400, 300), nearBlack));
    // The bottom-right corner is the end of the diagonal, so it holds the second stop.
    EXPECT_TRUE(Near(image.pixelColor(799, 599), QColor(0x15, 0x17, 0x3D)));
    // Three quarters of the way, halfway between the two stops.
    EXPECT_TRUE(Near(image.pixelColor(600, 450), QColor(0x10, 0x11, 0x24)));
}

} // namespace
} // namespace Sorvane
