/*
 * Checks how ViewLocator pairs objects with views. Match accepts the MainViewModel and rejects a
 * null pointer, the game, a degree and the two dialog contents tried here. Build turns the
 * MainViewModel into a MainView bound to it, and any object without a view into a QLabel naming
 * the type it looked for. A null pointer builds nothing.
 */
#include "ViewLocator.h"

#include "Models/InteractiveModeStatsDialogContent.h"
#include "Support/VirtualTimeFixture.h"
#include "ViewModels/FolkDatabaseDialogContent.h"
#include "ViewModels/MainViewModel.h"
#include "Views/MainView.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace Sorvane {
namespace {

class ViewLocatorTest : public Testing::VirtualTimeFixture
{
protected:
    // Built fresh for each test, so every test starts from the degrees and game it creates.
    MainViewModel vm;
};

TEST_F(ViewLocatorTest, MatchesViewModelsOnly)
{
    const FolkDatabaseDialogContent folk;
    const InteractiveModeStatsDialogContent stats(
        std::make_shared<InteractiveModeStats>(GameMode::Interactive));
    EXPECT_TRUE(ViewLocator::Match(&vm));
    EXPECT_FALSE(ViewLocator::Match(static_cast<const MainViewModel*>(nullptr)));
    EXPECT_FALSE(ViewLocator::Match(&vm.Game()));
    // Assumes the view model always holds at least one degree, since front() on an empty list is
    // undefined.
    EXPECT_FALSE(ViewLocator::Match(vm.Degrees()->front().get()));
    EXPECT_FALSE(ViewLocator::Match(&folk));
    EXPECT_FALSE(ViewLocator::Match(&stats));
}

TEST_F(ViewLocatorTest, BuildsTheMainViewForTheMainViewModel)
{
    // The full type name keeps its namespace, and that qualified name is what the lookup and the
    // Not Found text use.
    EXPECT_EQ(ViewLocator::FullTypeName(typeid(MainViewModel)), "Sorvane::MainViewModel");
    const std::unique_ptr<QWidget> built(ViewLocator::Build(&vm));
    auto* view = dynamic_cast<MainView*>(built.get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ViewModel(), &vm);
}

TEST_F(ViewLocatorTest, ReportsTheNameItLookedForWhenThereIsNoView)
{
    const std::unique_ptr<QWidget> built(ViewLocator::Build(&vm.Game()));
    auto* label = dynamic_cast<QLabel*>(built.get());
    ASSERT_NE(label, nullptr);
    // The label carries the qualified name it failed to find, so the missing view can be
    // identified from the screen.
    EXPECT_EQ(label->text(), QStringLiteral("Not Found: Sorvane::Game"));

    EXPECT_EQ(ViewLocator::Build(static_cast<MainViewModel*>(nullptr)), nullptr);
    // Every occurrence of ViewModel is replaced, not only the last one, including one inside a
    // namespace name.
    EXPECT_EQ(ViewLocator::ViewName("A::ViewModelViewModels::ViewModel"), "A::ViewViews::View");
}

} // namespace
} // namespace Sorvane
