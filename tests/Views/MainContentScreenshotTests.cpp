#include "Kit/Expander.h"
#include "Support/Screenshots.h"
#include "Views/MainContentFixture.h"

#include <gtest/gtest.h>

namespace Sorvane::Testing {
namespace {

// For a reviewer to look at: every mode in the wide layout with both option lists open, and the
// narrow layout.
TEST_F(MainContentFixture, SavesEveryModeInTheWideLayout)
{
    Show();
    Card().degrees->SetExpanded(true);
    Card().chordQualities->SetExpanded(true);
    for (const GameMode mode : MainViewModel::GameModes()) {
        vm.SetGameMode(mode);
        FinishAnimations();
        const std::string_view name = ToString(mode);
        SaveScreenshot(host,
            QStringLiteral("main-content-wide-%1")
                .arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
    }
}

TEST_F(MainContentFixture, SavesTheNarrowLayout)
{
    Show(MainContent::Layout::Narrow, {500, 900});
    vm.SetGameMode(GameMode::Melody);
    FinishAnimations();
    SaveScreenshot(host, QStringLiteral("main-content-narrow"), 2.0);
}

} // namespace
} // namespace Sorvane::Testing
