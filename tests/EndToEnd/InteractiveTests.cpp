/*
 * Plays a whole Interactive game in D through the window, then the game of its weaknesses. Twenty
 * rounds are answered, five chosen ones wrongly. The statistics dialog's gauge and table are then
 * checked against the answers given. Its Play Weaknesses button must leave exactly the missed and
 * mistaken degrees selected, and each of the next game's first three questions must come from
 * them. ExpectCadence, ExpectQuestion, AnswerQuestion and SelectedDegrees come from
 * DegreeGameTest.h.
 */
#include "DegreeGameTest.h"
#include "Music.h"
#include "Pointer.h"

#include "Controls/CircleOfFifths.h"
#include "Controls/CircularProgress.h"
#include "Controls/DialogHost.h"
#include "Models/Game.h"
#include "Support/Screenshots.h"
#include "ViewModels/MainViewModel.h"
#include "Views/MainContent.h"
#include "Views/MainWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QTableView>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace Sorvane::Testing {
namespace {

using namespace std::chrono_literals;
class InteractiveGame : public DegreeGameTest
{
protected:
    // The fixture sets the tonic before the test body runs, and the body chooses it in the card.
    InteractiveGame() { tonic_ = Key::D; }
};

TEST_F(InteractiveGame, TwentyRoundsThenTheStatisticsAndAGameOfTheWeaknesses)
{
    Open();
    ASSERT_TRUE(Ui().ChooseMode(GameMode::Interactive));
    // The round counter already reads 1/20 in the chosen mode, before anything is played.
    EXPECT_TRUE(WaitUntil([&] { return Ui().Content().RoundsText().isVisible(); }, 2s));
    EXPECT_EQ(Ui().Content().RoundsText().text(), QStringLiteral("1/20"));
    // Each note's pitch is measured alone: with the drone on, two pitches would sound at once.
    ASSERT_TRUE(Ui().SetSwitch(*Ui().Card().playDrone, false));
    ASSERT_TRUE(Ui().ChooseTonic(tonic_));

    const auto started = PlayAndListen();
    // Waits for the first question to begin waiting, then checks the cadence heard since the
    // press.
    ASSERT_TRUE(WaitUntil([&] { return !Watch().Questions().empty(); }, 10s));
    ExpectCadence(started);

    // Five wrong rounds out of twenty leave fifteen right, so the gauge must read 100 × 15 / 20 =
    // 75.
    const std::set<int> wrongRounds{3, 8, 11, 16, 19};
    std::vector<Answer> answers;
    for (int round = 1; round <= 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto question = ExpectQuestion(static_cast<std::size_t>(round));
        ASSERT_FALSE(question.degree.empty());
        EXPECT_EQ(Ui().Content().RoundsText().text(), QStringLiteral("%1/20").arg(round));
        // A screenshot while a wrong answer's right degree is shown.
        const QString screenshot = round == 16 ? QStringLiteral("e2e-interactive-wide") : QString();
        answers.push_back(AnswerQuestion(question, !wrongRounds.contains(round), screenshot));
    }

    // The twentieth round ends the game and opens the statistics, once.
    ASSERT_TRUE(WaitUntil([&] { return !GameState().IsPlaying(); }, 3s));
    EXPECT_TRUE(Ui().Dialogs().isVisible());
    // Waiting 2.5 s before counting cards gives a second statistics dialog time to appear, so a
    // single card shows that the statistics opened only once.
    Pass(2500ms);
    ASSERT_EQ(Ui().Dialogs().Cards().size(), 1);
    QWidget& dialog = *Ui().Dialogs().Cards().front();
    auto* gauge = FindWidget<CircularProgress>(dialog);
    ASSERT_NE(gauge, nullptr);
    EXPECT_FLOAT_EQ(gauge->Progress(), 100.0F * float(20 - wrongRounds.size()) / 20.0F);
    auto* table = dialog.findChild<QTableView*>();
    ASSERT_NE(table, nullptr);
    // One row per degree asked, in the order they first came; the counts add up to the rounds.
    std::vector<std::string> asked;
    for (const Answer& answer : answers) {
        // Builds the expected table rows: each degree once, in the order it was first asked.
        if (std::find(asked.begin(), asked.end(), answer.asked) == asked.end())
            asked.push_back(answer.asked);
    }
    const QAbstractItemModel& rows = *table->model();
    ASSERT_EQ(rows.rowCount(), static_cast<int>(asked.size()));
    int counted = 0;
    for (int row = 0; row < rows.rowCount(); ++row) {
        EXPECT_EQ(rows.index(row, 0).data().toString().toStdString(), asked[row]);
        // Columns 1 and 2 are added for each row, and over all rows their sum must equal the
        // twenty rounds.
        counted += rows.index(row, 1).data().toInt() + rows.index(row, 2).data().toInt();
    }
    EXPECT_EQ(counted, 20);
    SaveScreenshot(Ui().Window(), QStringLiteral("e2e-statistics-dialog-wide"));

    // What was missed and what was given instead make the next game's selection.
    std::set<std::string> weaknesses;
    // Both sides of each wrong answer count: asking "5" and answering "4" puts both degrees in the
    // set, and repeats collapse.
    for (const Answer& answer : answers) {
        if (!answer.right) {
            weaknesses.insert(answer.asked);
            weaknesses.insert(answer.given);
        }
    }
    QAbstractButton* playWeaknesses = Ui().DialogButton(QStringLiteral("Play Weaknesses"));
    ASSERT_NE(playWeaknesses, nullptr);
    Pointer::Click(*playWeaknesses);
    EXPECT_TRUE(WaitUntil([&] { return !Ui().Dialogs().isVisible(); }, 2s));
    EXPECT_EQ(SelectedDegrees(), weaknesses);
    for (QCheckBox* box : Ui().Card().degreeBoxes)
        EXPECT_EQ(box->isChecked(), weaknesses.contains(box->text().toStdString()))
            << box->text().toStdString();
    // Play Weaknesses leaves the counter back at 1/20, ready for a fresh game.
    EXPECT_EQ(Ui().Content().RoundsText().text(), QStringLiteral("1/20"));

    // Drops the first game's records, so the next game's cadence and questions are looked for
    // among new records only.
    Watch().Clear();
    const auto restarted = PlayAndListen();
    ASSERT_TRUE(WaitUntil([&] { return !Watch().Questions().empty(); }, 10s));
    ExpectCadence(restarted);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("next game, round " + std::to_string(round));
        const auto question = ExpectQuestion(static_cast<std::size_t>(round));
        // Each of the first three questions must be one of the weaknesses, since they alone are
        // selected.
        EXPECT_TRUE(weaknesses.contains(question.degree)) << question.degree << " was asked";
        AnswerQuestion(question, true);
    }
    EXPECT_TRUE(Ui().Stop());
}

} // namespace
} // namespace Sorvane::Testing
