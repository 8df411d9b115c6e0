/*
 * Takes screenshots without recording: each mode mid-round in the narrow layout; the statistics
 * dialog after twenty chord-quality rounds, three in four answered right; and the folk database
 * dialog in both layouts, closed by choosing a melody.
 */
#include "EndToEndTest.h"
#include "Pointer.h"

#include "Controls/ChordQualityInput.h"
#include "Controls/CircularProgress.h"
#include "Controls/DialogHost.h"
#include "Models/Game.h"
#include "Support/Screenshots.h"
#include "Views/MainContent.h"

#include <QAbstractButton>
#include <QTableView>

namespace Sorvane::Testing {
namespace {

using namespace std::chrono_literals;

QString ScreenshotName(GameMode mode, const char* layout)
{
    // A mode whose name is "Melody" gives "e2e-melody-narrow".
    return QStringLiteral("e2e-%1-%2")
        .arg(QString::fromUtf8(ToString(mode).data(), qsizetype(ToString(mode).size())).toLower(),
            QString::fromLatin1(layout));
}

// Screenshots for a reviewer, saved under build/screenshots: every mode in the middle of a round
// in the narrow arrangement (the wide ones come from the runs of each mode), and both dialogs.
// Nothing is recorded here, though the program plays as usual.
class Screenshots : public EndToEndTest
{
protected:
    bool Listens() const override { return false; }
};

TEST_F(Screenshots, EveryModeMidRoundInTheNarrowLayout)
{
    OpenNarrow();
    ASSERT_EQ(Ui().Content().ContentLayout(), MainContent::Layout::Narrow);
    for (const GameMode mode : kAllGameModes) {
        SCOPED_TRACE(ToString(mode));
        ASSERT_TRUE(Ui().ChooseMode(mode));
        // The mode's panels slide and fade in first.
        Pass(400ms);
        // Clearing the watch leaves ReachMidRound only this mode's events.
        Watch().Clear();
        const auto started = Clock::now();
        ASSERT_TRUE(Ui().Play());
        ReachMidRound(mode, started);
        ASSERT_FALSE(HasFatalFailure());
        SaveScreenshot(Ui().Window(), ScreenshotName(mode, "narrow"));
        ASSERT_TRUE(Ui().Stop());
    }
}

TEST_F(Screenshots, TheStatisticsOfTwentyChordQualityRoundsInTheNarrowLayout)
{
    OpenNarrow();
    ASSERT_TRUE(Ui().ChooseMode(GameMode::ChordQuality));
    ASSERT_TRUE(Ui().Play());
    int right = 0;
    for (std::size_t round = 1; round <= 20; ++round) {
        ASSERT_TRUE(WaitUntil([&] { return Watch().Chords().size() >= round; }, 5s));
        const ChordQuality asked = Watch().Chords()[round - 1].quality.value();
        // Rounds 4, 8, 12, 16 and 20 are answered wrong, so 15 of the 20 are right.
        const bool answerRight = round % 4 != 0;
        right += answerRight ? 1 : 0;
        // The wrong answer is Minor for a Major chord and Major for any other quality.
        ASSERT_TRUE(Ui().ClickQuality(answerRight ? asked
                : asked == ChordQuality::Major    ? ChordQuality::Minor
                                                  : ChordQuality::Major));
    }
    ASSERT_TRUE(WaitUntil([&] { return Ui().Dialogs().isVisible(); }, 5s));
    ASSERT_EQ(Ui().Dialogs().Cards().size(), 1);
    QWidget& dialog = *Ui().Dialogs().Cards().front();
    // The gauge's sweep takes two seconds.
    Pass(2300ms);
    auto* gauge = FindWidget<CircularProgress>(dialog);
    ASSERT_NE(gauge, nullptr);
    // 15 right out of 20 gives 75.
    EXPECT_FLOAT_EQ(gauge->Progress(), 100.0F * float(right) / 20.0F);
    auto* table = dialog.findChild<QTableView*>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Chords"));
    SaveScreenshot(Ui().Window(), QStringLiteral("e2e-statistics-dialog-narrow"));

    // The dialog's close button is labelled with the multiplication sign.
    QAbstractButton* close = Ui().DialogButton(QStringLiteral("\u00D7"));
    ASSERT_NE(close, nullptr);
    Pointer::Click(*close);
    EXPECT_TRUE(WaitUntil([&] { return !Ui().Dialogs().isVisible(); }, 2s));
}

TEST_F(Screenshots, TheFolkDatabaseDialogInBothLayouts)
{
    for (const char* layout : {"wide", "narrow"}) {
        SCOPED_TRACE(layout);
        // The wide pass uses Open and the narrow pass uses OpenNarrow.
        if (QString::fromLatin1(layout) == QStringLiteral("wide"))
            Open();
        else
            OpenNarrow();
        OpenFolkDatabaseDialog();
        ASSERT_TRUE(WaitUntil([&] { return Ui().Dialogs().isVisible(); }, 2s));
        Pass(300ms);
        SaveScreenshot(Ui().Window(), QStringLiteral("e2e-folk-database-dialog-%1").arg(layout));
        // A melody's button keeps its file for the game and closes the dialog.
        QAbstractButton* melody = Ui().DialogButton(QStringLiteral("Amazing Grace"));
        ASSERT_NE(melody, nullptr);
        Pointer::ScrollIntoView(*melody);
        Pointer::Click(*melody);
        EXPECT_TRUE(WaitUntil([&] { return !Ui().Dialogs().isVisible(); }, 2s));
        EXPECT_TRUE(GameState().FolkMelodyData().has_value());
        // Closing here lets the next pass open in its own layout.
        Close();
    }
}

} // namespace
} // namespace Sorvane::Testing
