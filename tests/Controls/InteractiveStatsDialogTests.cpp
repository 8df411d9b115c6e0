/*
 * Checks the statistics dialog that ends a scored game: its table of per-key results, row tints,
 * score gauge, layout at several widths, header wrapping, sorting, locale formatting, and the Play
 * Weaknesses button, which reselects the options that went wrong. StatsDialogTest drives a real
 * MainViewModel in virtual time. For each round it scripts the random draw with ExpectQuestion,
 * advances until the game asks, waits the round's response time, then answers through the game.
 * After twenty rounds the dialog card sits on the DialogHost, and the accessors find its table,
 * gauge and button by type or object name. Weaknesses::Labels and ApplySelections are also checked
 * on hand-made statistics and lists.
 */
#include "Controls/CircularProgress.h"
#include "Controls/DialogHost.h"
#include "Controls/InteractiveStatsTable.h"
#include "Controls/InteractiveStatsTableModel.h"
#include "Controls/Weaknesses.h"
#include "Controls/WrappingHeaderView.h"
#include "Kit/Fonts.h"
#include "Kit/StyleClass.h"
#include "Models/ChordQualityResponse.h"
#include "Models/CircleIndexResponse.h"
#include "Models/InteractiveModeStats.h"
#include "Models/MusicTheory.h"
#include "Support/CapturedStdout.h"
#include "Support/FakeAnimationClock.h"
#include "Support/PropertyLog.h"
#include "Support/ScoredGameFixture.h"
#include "Support/Screenshots.h"
#include "Support/ScriptedRandom.h"
#include "Support/VirtualTimeFixture.h"
#include "ViewModels/MainViewModel.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Sorvane {
namespace {

using namespace std::chrono_literals;

// The flat-three degree label, written with the Unicode flat sign, as the degree lists and the
// table show it.
const std::string kFlat3 = "\u266D3";

// One round of a scored game: what was asked, what the user answered, and how long after the
// question the answer came.
struct Round
{
    std::string asked;
    std::string answered;
    // Virtual milliseconds advanced between the question being asked and the answer being set; the
    // table's average response time is built from these.
    std::int64_t responseMs;
};

// Twenty rounds: the first ones as given, the rest asked and answered right in turn from the
// list, each answered after 800 ms.
std::vector<Round> TwentyRounds(std::vector<Round> first, const std::vector<std::string>& rest)
{
    // The index i cycles through rest while first is short. For example, four given rounds and
    // rest {"5", "1"} add sixteen rounds, eight of each. rest must not be empty unless first
    // already holds twenty. A list longer than twenty is returned as is.
    for (std::size_t i = 0; first.size() < 20; ++i)
        first.push_back({rest[i % rest.size()], rest[i % rest.size()], 800});
    return first;
}

// A stand-in for the main view with the dialog host over it, the view model as the dialogs' data
// context, and scored games played through the view model in virtual time with the recording
// driver; the question drawn in each round is scripted.
class StatsDialogTest : public Testing::VirtualTimeFixture
{
protected:
    StatsDialogTest()
    {
        // The view is given a real size and shown so the card's layout has actual geometry to
        // measure.
        view.resize(1000, 800);
        view.show();
        // Game-end dialogs from the view model go to this host as cards over the view.
        vm.SetDialogHost(host);
    }

    // The destructor body runs before any member is destroyed. view, declared after vm, is
    // destroyed first and deletes host with it, so vm is cleared of the pointer here.
    ~StatsDialogTest() override { vm.SetDialogHost(nullptr); }

    template <typename Items>
    static void SelectOnly(const Items& items, const std::vector<std::string>& labels)
    {
        // Every item is set. Items whose label is listed become selected, all others are
        // deselected, and listed labels that match no item are ignored.
        for (const auto& item : items)
            item->SetIsSelected(
                std::find(labels.begin(), labels.end(), item->Label()) != labels.end());
    }
    void SelectDegrees(const std::vector<std::string>& labels)
    {
        SelectOnly(*vm.Degrees(), labels);
    }
    void SelectChordQualities(const std::vector<std::string>& labels)
    {
        SelectOnly(*vm.ChordQualities(), labels);
    }

    // The labels of the selected degree or chord-quality options, in list order.
    template <typename Items>
    static std::string Selected(const Items& items)
    {
        // Labels are joined by single spaces; with nothing selected the result is an empty string.
        std::string labels;
        for (const auto& item : items) {
            if (item->IsSelected())
                labels += (labels.empty() ? "" : " ") + item->Label();
        }
        return labels;
    }
    std::string SelectedDegrees() const { return Selected(*vm.Degrees()); }
    std::string SelectedChordQualities() const { return Selected(*vm.ChordQualities()); }

    // Plays the rounds as a game of the mode, started with the Play button, until the game ends
    // with its statistics dialog.
    void PlayGame(GameMode mode, const std::vector<Round>& rounds)
    {
        // The game is expected to end after exactly twenty answers; the IsPlaying check after the
        // loop confirms it.
        ASSERT_EQ(rounds.size(), 20u);
        vm.SetGameMode(mode);
        vm.TogglePlay();
        for (std::size_t i = 0; i < rounds.size(); ++i) {
            SCOPED_TRACE("round " + std::to_string(i + 1));
            const auto& round = rounds[i];
            // The draw is scripted before time advances, because the game draws its question when
            // it asks.
            ExpectQuestion(mode, round.asked);
            ASSERT_TRUE(Testing::AdvanceUntilAsked(game, scheduler));
            if (mode == GameMode::ChordQuality)
                ASSERT_EQ(ToString(*game.LastChordQuality()), round.asked);
            else
                ASSERT_EQ(game.PendingQuizDegree(), round.asked);
            // This wait is what the statistics record as the round's response time.
            AdvanceMs(round.responseMs);
            Answer(mode, round.answered);
        }
        // Virtual time runs on after the last answer so the game can finish and post its
        // statistics card.
        AdvanceMs(5000);
        // The new card lays itself out over a few rounds of posted layout requests.
        for (int round = 0; round < 5; ++round)
            QCoreApplication::processEvents();
        ASSERT_FALSE(game.IsPlaying());
        // Every scripted draw must have been used, so the game made no draw beyond the twenty
        // questions.
        ASSERT_TRUE(random.Exhausted());
        ASSERT_EQ(host->Cards().size(), 1);
    }

    // The question's draw: its place among the options the round may ask.
    void ExpectQuestion(GameMode mode, const std::string& asked)
    {
        // Candidates follow list order among the selected options. In Diatonics mode, only degrees
        // that belong to the game's scale mode are kept.
        std::vector<std::string> candidates;
        if (mode == GameMode::ChordQuality) {
            for (const auto& item : *vm.ChordQualities()) {
                if (item->IsSelected())
                    candidates.push_back(item->Label());
            }
        } else {
            const auto inMode = MusicTheory::DegsForScaleMode(game.ScaleMode());
            for (const auto& item : *vm.Degrees()) {
                if (item->IsSelected()
                    && (mode != GameMode::Diatonics
                        || std::find(inMode.begin(), inMode.end(), item->Label()) != inMode.end()))
                    candidates.push_back(item->Label());
            }
        }
        const auto at = std::find(candidates.begin(), candidates.end(), asked);
        ASSERT_NE(at, candidates.end()) << asked << " cannot be asked";
        // A draw from count options returns the given index. For example, with 1, ♭3 and 5
        // selected, asking ♭3 scripts Expect(3, 1).
        random.Expect(static_cast<int>(candidates.size()),
            static_cast<int>(std::distance(candidates.begin(), at)));
    }

    void Answer(GameMode mode, const std::string& label)
    {
        if (mode == GameMode::ChordQuality) {
            // A chord answer is matched by its display string against every known quality.
            const auto quality = std::find_if(kAllChordQualities.begin(), kAllChordQualities.end(),
                [&label](ChordQuality q) { return ToString(q) == label; });
            ASSERT_NE(quality, kAllChordQualities.end());
            game.SetUserResponse(ChordQualityResponse::Create(*quality));
            return;
        }
        const auto& fifths = MusicTheory::DegreesByFifths;
        // A degree answer is sent as its position in DegreesByFifths. A label not in that list
        // gives the list's size as the index, which the assertion below must reject.
        const auto index = std::find(fifths.begin(), fifths.end(), label) - fifths.begin();
        ASSERT_LT(index, 12);
        game.SetUserResponse(CircleIndexResponse::Create(static_cast<std::int32_t>(index)));
    }

    // This is the most recent card; callers rely on PlayGame having left exactly one.
    QWidget& Card() const { return *host->Cards().back(); }
    InteractiveStatsTable& Table() const
    {
        // The table is found by type anywhere under the card.
        auto* table = Card().findChild<InteractiveStatsTable*>();
        EXPECT_NE(table, nullptr);
        return *table;
    }
    CircularProgress& Gauge() const
    {
        // The gauge has no meta-object of its own to find it by.
        auto* gauge = dynamic_cast<CircularProgress*>(
            Card().findChild<QWidget*>(QStringLiteral("StatsGauge")));
        EXPECT_NE(gauge, nullptr);
        return *gauge;
    }
    QPushButton& PlayWeaknesses() const
    {
        // The button is found by object name, so it must keep that name.
        auto* button = Card().findChild<QPushButton*>(QStringLiteral("PlayWeaknessesButton"));
        EXPECT_NE(button, nullptr);
        return *button;
    }

    // The table as shown, a row per line and its cells joined by " | ".
    static std::vector<std::string> ShownRows(const QTableView& table)
    {
        // Reading goes through the view's model, so the rows come out in whatever order a header
        // sort has put them.
        const auto* model = table.model();
        std::vector<std::string> rows;
        for (int r = 0; r < model->rowCount(); ++r) {
            std::string row;
            for (int c = 0; c < model->columnCount(); ++c)
                row += (c ? " | " : "") + model->index(r, c).data().toString().toStdString();
            rows.push_back(row);
        }
        return rows;
    }

    static std::vector<std::string> Headers(const QTableView& table)
    {
        std::vector<std::string> headers;
        // The header texts are read from the model's horizontal header data, not from the painted
        // header.
        for (int c = 0; c < table.model()->columnCount(); ++c)
            headers.push_back(
                table.model()->headerData(c, Qt::Horizontal).toString().toStdString());
        return headers;
    }

    // The first cell of every tinted row.
    static std::vector<std::string> TintedRows(const QTableView& table)
    {
        std::vector<std::string> tinted;
        for (int r = 0; r < table.model()->rowCount(); ++r) {
            for (int c = 0; c < table.model()->columnCount(); ++c) {
                // A row counts as tinted when its first cell's background has nonzero alpha.
                const auto background =
                    table.model()->index(r, c).data(Qt::BackgroundRole).value<QColor>();
                if (c == 0 && background.alpha() > 0)
                    tinted.push_back(table.model()->index(r, 0).data().toString().toStdString());
                // Each cell's background is compared with the first cell's, so a row tinted in
                // only some columns fails.
                EXPECT_EQ(background, table.model()->index(r, 0).data(Qt::BackgroundRole))
                    << "the whole row takes one colour";
            }
        }
        return tinted;
    }

    // Runs the gauge's sweep to its end on a clock of the test's own.
    void FinishSweep()
    {
        // The sweep is moved onto the test's own clock before it starts, so advancing that clock
        // by the full duration and ticking once leaves the gauge fully drawn for the screenshot.
        Gauge().Sweep().SetClock(animationClock);
        Gauge().Sweep().Start(CircularProgress::kSweepDuration);
        animationClock.Advance(CircularProgress::kSweepDuration);
        Gauge().Sweep().Tick();
    }

    void ClickPlayWeaknesses()
    {
        // The click is expected to close the dialog at once, hiding the host and removing its
        // card.
        QTest::mouseClick(&PlayWeaknesses(), Qt::LeftButton);
        EXPECT_FALSE(host->isVisible());
        EXPECT_TRUE(host->Cards().isEmpty());
        // Flushing deferred deletes makes the card's deleteLater take effect, so the table is
        // really gone from the host.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(host->findChild<InteractiveStatsTable*>(), nullptr);
    }

    // Members are built in declaration order. game binds to vm's game and so follows vm, and
    // host's initializer uses view, which is declared before it.
    Testing::CapturedStdout console;
    Testing::ScriptedRandom random;
    Testing::FakeAnimationClock animationClock;
    MainViewModel vm;
    Game& game = vm.Game();

    QWidget view;
    DialogHost* host = new DialogHost(&view);
};

// One view width for the parameterised view tests; name labels both the test and its screenshot.
struct ViewCase
{
    const char* name;
    int width;

    // gtest prints the parameter by its name in messages.
    friend void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }
};

class StatsDialogViewTest : public StatsDialogTest, public ::testing::WithParamInterface<ViewCase>
{
protected:
    // This runs after the base constructor's 1000-wide sizing and replaces that width.
    StatsDialogViewTest() { view.resize(GetParam().width, 800); }

    QString ScreenshotName(const char* game) const
    {
        // For example, the chord game in the narrow view saves as "stats-dialog-chords-narrow".
        return QStringLiteral("stats-dialog-%1-%2").arg(game, GetParam().name);
    }
};

// The name generator adds "wide" or "narrow" to each test name.
INSTANTIATE_TEST_SUITE_P(Views, StatsDialogViewTest,
    ::testing::Values(ViewCase{"wide", 1000}, ViewCase{"narrow", 500}),
    [](const auto& info) { return std::string(info.param.name); });

// ♭3 asked twice, answered 3 once, after 1000 and 1680 ms; 5 and 1 always right.
TEST_P(StatsDialogViewTest, AnInteractiveGameShowsItsRowsAndPlayWeaknessesSelectsWhatWasConfused)
{
    SelectDegrees({"1", kFlat3, "5"});
    // The rounds give 5 and 1 nine each and ♭3 two. ♭3 averages (1000 + 1680) / 2 = 1340 ms, shown
    // as 1.3 secs. 5 averages (900 + 8 × 800) / 9 ≈ 811 ms, shown as 0.8 secs.
    PlayGame(GameMode::Interactive,
        TwentyRounds(
            {{"5", "5", 900}, {kFlat3, "3", 1000}, {"1", "1", 700}, {kFlat3, kFlat3, 1680}},
            {"5", "1"}));

    auto& table = Table();
    EXPECT_EQ(Headers(table),
        (std::vector<std::string>{"Degree", "Times Correct", "Times Incorrect",
            "Avg. Response Time", "Mistaken For", "Familiarity"}));
    // In the order the keys first came up.
    EXPECT_EQ(ShownRows(table),
        (std::vector<std::string>{
            "5 | 9 | 0 | 0.8 secs |  None | 1.00",
            kFlat3 + " | 1 | 1 | 1.3 secs | 3 | 0.50",
            "1 | 9 | 0 | 0.8 secs |  None | 1.00",
        }));
    // Only ♭3 had a wrong answer, so only its row is tinted.
    EXPECT_EQ(TintedRows(table), (std::vector<std::string>{kFlat3}));
    // Nineteen of twenty answers were right, giving 95.
    EXPECT_EQ(Gauge().Progress(), 95.0F);

    FinishSweep();
    Testing::SaveScreenshot(view, ScreenshotName("interactive"), 2.0);

    ClickPlayWeaknesses();
    // The missed key and the degree it was taken for are selected, in the degree list's order.
    EXPECT_EQ(SelectedDegrees(), kFlat3 + " 3");
    EXPECT_EQ(game.Degrees(), vm.Degrees()) << "the game asks from the same options";
}

// Major answered Minor, Minor answered Augmented (never asked); Dominant7 always right.
TEST_P(StatsDialogViewTest, AChordQualityGameSelectsTheQualitiesMissedAndGivenInstead)
{
    SelectDegrees({"1", kFlat3, "5"});
    SelectChordQualities({"Major", "Minor", "Dominant7"});
    // After the four given rounds, sixteen cycle Major, Minor, Dominant7. That makes eight Major,
    // six Minor and six Dominant7 rounds, each with at most one wrong answer.
    PlayGame(GameMode::ChordQuality,
        TwentyRounds({{"Major", "Major", 600}, {"Minor", "Augmented", 1500},
                         {"Dominant7", "Dominant7", 1200}, {"Major", "Minor", 2500}},
            {"Major", "Minor", "Dominant7"}));

    auto& table = Table();
    EXPECT_EQ(Headers(table).front(), "Chords");
    // Major: 600, 2500 and six times 800 (0.9875 s); Minor: 1500 and five times 800; Dominant7:
    // 1200 and five times 800.
    EXPECT_EQ(ShownRows(table),
        (std::vector<std::string>{
            "Major | 7 | 1 | 1.0 secs | Minor | 0.55",
            "Minor | 5 | 1 | 0.9 secs | Augmented | 0.55",
            "Dominant7 | 6 | 0 | 0.9 secs |  None | 1.00",
        }));
    EXPECT_EQ(TintedRows(table), (std::vector<std::string>{"Major", "Minor"}));
    // Two wrong answers out of twenty give 90.
    EXPECT_EQ(Gauge().Progress(), 90.0F);

    FinishSweep();
    Testing::SaveScreenshot(view, ScreenshotName("chords"), 2.0);

    ClickPlayWeaknesses();
    // Augmented is selected because it was given as an answer, even though it was never asked.
    EXPECT_EQ(SelectedChordQualities(), "Major Minor Augmented");
    EXPECT_EQ(SelectedDegrees(), "1 \u266D3 5") << "the degree options are left alone";
}

TEST_F(StatsDialogTest, AGameWithoutAWrongAnswerTintsNothingAndKeepsTheSelection)
{
    SelectDegrees({"1", "5"});
    // Twenty rounds alternating 1 and 5 give ten right answers each.
    PlayGame(GameMode::Interactive, TwentyRounds({}, {"1", "5"}));

    auto& table = Table();
    EXPECT_EQ(ShownRows(table),
        (std::vector<std::string>{
            "1 | 10 | 0 | 0.8 secs |  None | 1.00",
            "5 | 10 | 0 | 0.8 secs |  None | 1.00",
        }));
    EXPECT_TRUE(TintedRows(table).empty());
    EXPECT_EQ(Gauge().Progress(), 100.0F);

    ClickPlayWeaknesses();
    // With nothing wrong, the selection stays as it was, so the next game still has options to
    // ask.
    EXPECT_EQ(SelectedDegrees(), "1 5") << "the next game still has something to ask";
}

// In Dorian: ♭3 (III) answered 4 (IV), and 5 (v) answered #4, which carries no triad in Dorian.
TEST_F(StatsDialogTest, ADiatonicsGameShowsNumeralsAndPlayWeaknessesSelectsTheirDegrees)
{
    vm.SetGameMode(GameMode::Diatonics);
    game.SetScaleMode(ScaleMode::Dorian);
    // The check confirms that exactly Dorian's seven degrees are selected, so every draw comes
    // from them.
    ASSERT_EQ(SelectedDegrees(), "1 2 \u266D3 4 5 6 \u266D7");
    PlayGame(
        GameMode::Diatonics, TwentyRounds({{kFlat3, "4", 1000}, {"5", "#4", 1000}}, {"1", "2"}));

    auto& table = Table();
    EXPECT_EQ(Headers(table).front(), "Degree");
    // Keys show as numerals. The v row's "Mistaken For" is empty because #4 has no numeral in
    // Dorian.
    EXPECT_EQ(ShownRows(table),
        (std::vector<std::string>{
            "III | 0 | 1 | 1.0 secs | IV | 0.00",
            "v | 0 | 1 | 1.0 secs |  | 0.00",
            "i | 9 | 0 | 0.8 secs |  None | 1.00",
            "ii | 9 | 0 | 0.8 secs |  None | 1.00",
        }));
    EXPECT_EQ(TintedRows(table), (std::vector<std::string>{"III", "v"}));

    ClickPlayWeaknesses();
    // The numerals are read back as degrees: III as ♭3, IV as 4, v as 5. #4 has no numeral and is
    // left out.
    EXPECT_EQ(SelectedDegrees(), "\u266D3 4 5");
    EXPECT_EQ(Selected(*game.Degrees()), "\u266D3 4 5");
}

struct LayoutCase
{
    // The view width to test, with narrow giving the layout expected at that width.
    int viewWidth;
    bool narrow;

    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.viewWidth << " wide"; }
};

class StatsDialogLayoutTest : public StatsDialogTest,
                              public ::testing::WithParamInterface<LayoutCase>
{ };

TEST_P(StatsDialogLayoutTest, PutsTheButtonInARowOfItsOwnOnlyInAViewOf600OrLess)
{
    // This resize overrides the fixture's width before the game shows its card.
    view.resize(GetParam().viewWidth, 800);
    SelectDegrees({"1"});
    PlayGame(GameMode::Interactive, TwentyRounds({}, {"1"}));

    QWidget& gaugePanel = *Card().findChild<QWidget*>(QStringLiteral("StatsGaugePanel"));
    QWidget& dialog = *Card().findChild<QWidget*>(QStringLiteral("StatsDialog"));
    // The widget's rectangle is given in the dialog's coordinates, so positions compare across
    // nested panels.
    const auto inDialog = [&dialog](const QWidget& w) {
        return QRect(w.mapTo(&dialog, QPoint(0, 0)), w.size());
    };
    const QRect panel = inDialog(gaugePanel);
    const QRect gauge = inDialog(Gauge());
    const QRect button = inDialog(PlayWeaknesses());
    const QRect table = inDialog(Table());

    EXPECT_NEAR(gauge.center().x(), dialog.rect().center().x(), 1) << "the gauge is centred";
    EXPECT_EQ(Gauge().contentsRect().size(), QSize(200, 100));
    EXPECT_EQ(button.height(), 40);
    EXPECT_EQ(button.left(), 20);
    EXPECT_LT(button.right(), gauge.left()) << "the button never covers the gauge";
    if (GetParam().narrow) {
        // QRect::bottom() is top + height − 1, hence the +1. For example, a panel ending at 199
        // puts the button's top at 220 after the 20-pixel gap.
        EXPECT_EQ(button.top(), panel.bottom() + 1 + 20) << "a row of its own below the gauge";
        EXPECT_EQ(table.top(), button.bottom() + 1 + 20 + 10);
    } else {
        EXPECT_TRUE(panel.contains(button)) << "in the gauge's row";
        EXPECT_EQ(button.bottom(), panel.bottom() - 20);
        // In the wide layout, the table follows the gauge panel after a 10-pixel gap.
        EXPECT_EQ(table.top(), panel.bottom() + 1 + 10);
    }
    EXPECT_EQ(table.left(), 10);
    EXPECT_EQ(table.right(), dialog.rect().right() - 10);

    // The headers wrap rather than lose their ends, and the header is tall enough for them.
    const auto& header = *Table().horizontalHeader();
    const QFontMetrics metrics(header.font());
    for (int c = 0; c < header.count(); ++c) {
        const QString text = header.model()->headerData(c, Qt::Horizontal).toString();
        // The header text is wrapped with the same WrapWords call the test expects the header to
        // use, at its section width less 8, and each line must still fit the section.
        const QStringList lines =
            WrappingHeaderView::WrapWords(text, metrics, header.sectionSize(c) - 8).split('\n');
        for (const auto& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), header.sectionSize(c)) << line.toStdString();
        // The header must be at least as tall as its lines stacked at the font's line height.
        EXPECT_GE(header.height(), lines.size() * metrics.height()) << text.toStdString();
    }
}

TEST(WrappingHeaderViewTest, BreaksAtBlanksIntoAsFewLinesAsFit)
{
    // The measures use the interface font at size 14, so the widths below are real text advances.
    const QFontMetrics metrics(Fonts::Make(Fonts::InterfaceFamilies(), 14));
    const auto width = [&metrics](const char* text) { return metrics.horizontalAdvance(text); };
    const struct
    {
        const char* text;
        int width;
        const char* wrapped;
    } cases[] = {
        {"Avg. Response Time", width("Avg. Response Time"), "Avg. Response Time"},
        {"Avg. Response Time", width("Avg. Response Time") - 1, "Avg. Response\nTime"},
        {"Avg. Response Time", width("Response"), "Avg.\nResponse\nTime"},
        {"Familiarity", 10, "Familiarity"},
        {"", 100, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrappingHeaderView::WrapWords(c.text, metrics, c.width), c.wrapped)
            << c.text << " in " << c.width;
}

// 600 and 601 sit on either side of the width where the button moves to its own row.
INSTANTIATE_TEST_SUITE_P(Widths, StatsDialogLayoutTest,
    ::testing::Values(LayoutCase{600, true}, LayoutCase{601, false}));

TEST_F(StatsDialogTest, TheTableIsReadOnlyWithGridLinesEqualResizableColumnsAndLabelFonts)
{
    SelectDegrees({"1", kFlat3});
    // ♭3 is answered as 1 once, then 1 and ♭3 alternate, so both keys appear and the Mistaken For
    // column has a label.
    PlayGame(GameMode::Interactive, TwentyRounds({{kFlat3, "1", 900}}, {"1", kFlat3}));
    auto& table = Table();

    EXPECT_TRUE(table.showGrid());
    EXPECT_EQ(table.editTriggers(), QAbstractItemView::NoEditTriggers);
    const auto index = table.model()->index(0, 0);
    EXPECT_FALSE(table.model()->flags(index) & Qt::ItemIsEditable);
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(index).center());
    // A double-click on a cell must create no editor widget in the viewport.
    EXPECT_TRUE(table.viewport()->findChildren<QWidget*>().isEmpty()) << "no editor opens";

    auto& header = *table.horizontalHeader();
    const int width = table.viewport()->width();
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(header.sectionResizeMode(c), QHeaderView::Interactive);
        // Before any drag, each of the six columns takes about a sixth of the viewport width.
        EXPECT_NEAR(header.sectionSize(c), width / 6.0, 1.0) << "column " << c;
    }

    const QStringList noto = Fonts::NotoSansFamilies();
    for (int c = 0; c < 6; ++c) {
        const auto font = table.model()->index(0, c).data(Qt::FontRole);
        // Only the key column and the Mistaken For column carry the Noto Sans families through the
        // font role.
        const bool label = c == InteractiveStatsTableModel::DataColumn
            || c == InteractiveStatsTableModel::MistakenForColumn;
        EXPECT_EQ(font.isValid() && font.value<QFont>().families() == noto, label)
            << "column " << c;
    }

    // A column the user widens keeps its new share when the table is resized.
    const int edge = header.sectionViewportPosition(0) + header.sectionSize(0) - 1;
    const int y = header.height() / 2;
    QTest::mousePress(header.viewport(), Qt::LeftButton, {}, QPoint(edge, y));
    QTest::mouseMove(header.viewport(), QPoint(edge + 60, y));
    QTest::mouseRelease(header.viewport(), Qt::LeftButton, {}, QPoint(edge + 60, y));
    ASSERT_NEAR(header.sectionSize(0), width / 6.0 + 60, 1.0);
    const double share = header.sectionSize(0) / double(width);
    // The table is narrowed by 120 pixels; column 0's fraction of the viewport must stay within
    // 0.01 of what the drag left.
    table.resize(table.width() - 120, table.height());
    ASSERT_LT(table.viewport()->width(), width);
    EXPECT_NEAR(header.sectionSize(0) / double(table.viewport()->width()), share, 0.01);
    int sum = 0;
    for (int c = 0; c < 6; ++c)
        sum += header.sectionSize(c);
    EXPECT_NEAR(sum, table.viewport()->width(), 1) << "the columns fill the width";
}

TEST_F(StatsDialogTest, SortingByAHeaderCanBeClearedBackToTheRecordedOrder)
{
    SelectDegrees({"1", kFlat3, "5"});
    PlayGame(GameMode::Interactive,
        TwentyRounds({{"5", "5", 3000}, {kFlat3, "3", 11000}, {"1", "1", 700}}, {"1"}));
    auto& table = Table();
    const auto recorded = ShownRows(table);
    const auto firstKeys = [&table] {
        std::string keys;
        for (int r = 0; r < table.model()->rowCount(); ++r)
            keys += table.model()->index(r, 0).data().toString().toStdString() + " ";
        return keys;
    };
    ASSERT_EQ(firstKeys(), "5 " + kFlat3 + " 1 ");

    auto& header = *table.horizontalHeader();
    const auto clickHeader = [&](int column) {
        const int x = header.sectionViewportPosition(column) + header.sectionSize(column) / 2;
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, QPoint(x, header.height() / 2));
    };
    // Averages of 3.0, 11.0 and 0.8 seconds sort as numbers, not as text.
    clickHeader(InteractiveStatsTableModel::AvgResponseTimeColumn);
    EXPECT_EQ(firstKeys(), "1 5 " + kFlat3 + " ");
    // A second click on the same header reverses the order.
    clickHeader(InteractiveStatsTableModel::AvgResponseTimeColumn);
    EXPECT_EQ(firstKeys(), kFlat3 + " 5 1 ");
    // A third click clears the sort, and the rows return to the order the keys first came up.
    clickHeader(InteractiveStatsTableModel::AvgResponseTimeColumn);
    EXPECT_EQ(ShownRows(table), recorded);
}

// A locale that writes a decimal comma writes the table's numbers with one.
TEST_F(StatsDialogTest, NumbersAreWrittenInTheCurrentLocale)
{
    // The guard copies the current default locale and restores it on scope exit, even when an
    // assertion ends the test early.
    struct LocaleGuard
    {
        QLocale previous;
        ~LocaleGuard() { QLocale::setDefault(previous); }
    } guard;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    SelectDegrees({"1", kFlat3, "5"});
    PlayGame(GameMode::Interactive,
        TwentyRounds({{kFlat3, "5", 1000}, {kFlat3, kFlat3, 1680}, {kFlat3, "1", 1000}}, {"1"}));

    EXPECT_EQ(ShownRows(Table()).front(), kFlat3 + " | 1 | 2 | 1,2 secs | 5 ,1 | 0,35");
    EXPECT_EQ(CircularProgressText(Gauge().Progress()), QStringLiteral("90,0%"));
}

// Statistics made by hand, for what a game on its own cannot easily show.
TEST(WeaknessesTest, GathersWrongKeysThenConfusionsOnceAndReadsNumeralsBackAsDegrees)
{
    struct Answer
    {
        std::string key;
        // No given answer means the answer was right; a given answer marks it wrong and records
        // what was said.
        std::optional<std::string> given;
    };
    struct Case
    {
        const char* name;
        GameMode mode;
        std::optional<ScaleMode> numerals;
        std::vector<Answer> answers;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"wrong keys first, then every confusion, each once", GameMode::Interactive, std::nullopt,
            {{"1", std::nullopt}, {"5", "4"}, {"2", "5"}, {"2", "\u266D7"}, {"5", "4"}},
            {"5", "2", "4", "\u266D7"}},
        {"a right answer alone names nothing", GameMode::ChordQuality, std::nullopt,
            {{"Major", std::nullopt}}, {}},
        {"Diatonics in Aeolian: numerals read back, the empty key and a stranger skipped",
            GameMode::Interactive, ScaleMode::Aeolian,
            {{"III", "iv"}, {"VII", ""}, {"vii\u00B0", "III"}, {"i", std::nullopt}},
            {"\u266D3", "\u266D7", "4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every answer is recorded with a one-second response time; its correctness is the absence
        // of a given answer.
        InteractiveModeStats stats(c.mode);
        for (const auto& answer : c.answers)
            stats.Add(answer.key, 1s, !answer.given, answer.given);
        // Setting a scale mode makes the statistics' keys read as numerals, which Labels then
        // turns back into degrees.
        if (c.numerals)
            stats.SetNumeralScaleMode(*c.numerals);
        EXPECT_EQ(Weaknesses::Labels(stats), c.labels);
    }
}

TEST(WeaknessesTest, SelectsExactlyTheNamedOptionsEnabledOrNotOrLeavesASelectionNoneMatches)
{
    MultiSelectableItemList<std::string> items;
    for (const auto* label : {"1", "2", "3", "4"})
        items.push_back(std::make_shared<MultiSelectableItem<std::string>>(label, ""));
    items[2]->SetIsSelected(false);
    items[3]->SetIsEnabled(false);
    items[3]->SetIsSelected(false);
    Testing::PropertyLog changes;
    // Only actual value changes are logged, so assignments that keep a value leave the log empty.
    for (const auto& item : items)
        changes.Watch(*item, {}, Testing::PropertyLog::Kinds::ChangedOnly);

    // Labels that match no option return false and touch nothing, as does an empty list.
    EXPECT_FALSE(Weaknesses::ApplySelections(items, {"7", "Major"}));
    EXPECT_FALSE(Weaknesses::ApplySelections(items, {}));
    EXPECT_TRUE(changes.Empty());

    // "9" is ignored. 3 and 4 become selected, 4 despite being disabled, and every other option is
    // deselected.
    EXPECT_TRUE(Weaknesses::ApplySelections(items, {"9", "3", "4"}));
    std::string selected;
    for (const auto& item : items)
        selected += item->IsSelected() ? "x" : "-";
    EXPECT_EQ(selected, "--xx");
    EXPECT_EQ(changes.Changed().size(), 4U) << "one change for every option that changed";
}

} // namespace
} // namespace Sorvane
