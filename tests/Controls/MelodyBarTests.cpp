#include "Controls/MelodyBar.h"
#include "DarkScreenshot.h"
#include "Kit/Binding.h"
#include "Support/GameFixture.h"
#include "ViewModels/GameAccessors.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace Sorvane {

// Slots read as "5" or "5 wrong" or "- wrong" in failure messages.
void PrintTo(const MelodyBarSlot& slot, std::ostream* out)
{
    *out << (slot.label ? slot.label->toStdString() : std::string("-"))
         << (slot.wrong ? " wrong" : "");
}

namespace {

using Slots = std::vector<MelodyBarSlot>;

const MelodyBarSlot kEmpty{};
MelodyBarSlot Labelled(const char* label, bool wrong = false)
{
    return {QString::fromUtf8(label), wrong};
}

std::shared_ptr<MelodyBarState> State(
    MelodyBarState::EntryMap entries, MelodyBarState::IndexList wrong = {})
{
    return std::make_shared<MelodyBarState>(
        std::make_shared<MelodyBarState::EntryMap>(std::move(entries)),
        std::make_shared<MelodyBarState::IndexList>(std::move(wrong)));
}

TEST(MelodyBarSlotsTest, OneCirclePerNoteWithTheLabelsAndWrongSlotsWithinTheCount)
{
    EXPECT_EQ(MelodyBarSlots(3, nullptr), (Slots{kEmpty, kEmpty, kEmpty}));
    EXPECT_EQ(MelodyBarSlots(3, State({{0, "\u266D3"}, {1, "5"}}, {1}).get()),
        (Slots{Labelled("\u266D3"), Labelled("5", true), kEmpty}));
    // Beyond the count: not shown.
    EXPECT_EQ(MelodyBarSlots(3, State({{4, "2"}}, {3, 4}).get()), (Slots{kEmpty, kEmpty, kEmpty}));
    // A wrong slot without a label is filled all the same.
    EXPECT_EQ(MelodyBarSlots(2, State({}, {0}).get()), (Slots{{std::nullopt, true}, kEmpty}));
    EXPECT_EQ(MelodyBarSlots(-1, State({{0, "1"}}).get()), Slots{});
    EXPECT_EQ(MelodyBarSlots(0, State({{0, "1"}}).get()), std::nullopt);
}

TEST(MelodyBarSlotsTest, CirclesAreFiftyWideTenApartAndCentred)
{
    const auto circles = MelodyBarCircles(QRectF(10, 10, 400, 50), 3);
    ASSERT_EQ(circles.size(), 3u);
    // The row is 170 wide: 3 x 50 + 2 x 10, centred in 400 from x = 10.
    EXPECT_EQ(circles[0], QRectF(125, 10, 50, 50));
    EXPECT_EQ(circles[1], QRectF(185, 10, 50, 50));
    EXPECT_EQ(circles[2], QRectF(245, 10, 50, 50));
    EXPECT_EQ(MelodyBarCircles(QRectF(0, 0, 100, 90), 1).front(), QRectF(25, 20, 50, 50));
    // A squeezed bar keeps its circles at the top and cuts them off.
    EXPECT_EQ(MelodyBarCircles(QRectF(0, 0, 100, 20), 1).front(), QRectF(25, 0, 50, 50));
    EXPECT_TRUE(MelodyBarCircles(QRectF(0, 0, 100, 50), 0).empty());
}

TEST(MelodyBarTest, FollowsTheCountAndEveryNewStateButNotChangesInsideAState)
{
    MelodyBar bar;
    auto state = State({{0, "1"}}, {});
    bar.SetBarState(state);
    bar.SetNoteCount(3);
    EXPECT_EQ(bar.Slots(), (Slots{Labelled("1"), kEmpty, kEmpty}));

    // The game writes into the shared map, then publishes a new object holding it.
    (*state->Entries())[1] = "5";
    EXPECT_EQ(bar.Slots(), (Slots{Labelled("1"), kEmpty, kEmpty}));
    bar.SetBarState(std::make_shared<MelodyBarState>(state->Entries(), state->WrongIndices()));
    EXPECT_EQ(bar.Slots(), (Slots{Labelled("1"), Labelled("5"), kEmpty}));

    // More notes while a state is shown: the first slots keep what the state says.
    bar.SetNoteCount(5);
    EXPECT_EQ(bar.Slots(), (Slots{Labelled("1"), Labelled("5"), kEmpty, kEmpty, kEmpty}));

    // No state: empty circles.
    bar.SetBarState(nullptr);
    EXPECT_EQ(bar.Slots(), (Slots(5, kEmpty)));
}

TEST(MelodyBarTest, ACountOfZeroLeavesWhatWasShownUntilTheCountReturns)
{
    MelodyBar bar;
    bar.SetNoteCount(2);
    bar.SetBarState(State({{0, "3"}}, {0}));
    bar.SetNoteCount(0);
    EXPECT_EQ(bar.Slots(), (Slots{Labelled("3", true), kEmpty}));
    bar.SetBarState(State({{0, "4"}}));
    EXPECT_EQ(bar.Slots(), (Slots{Labelled("3", true), kEmpty}));

    bar.SetNoteCount(1);
    EXPECT_EQ(bar.Slots(), (Slots{Labelled("4")}));
    bar.SetNoteCount(-2);
    EXPECT_TRUE(bar.Slots().empty());
}

TEST(MelodyBarTest, DrawsOutlinesFillsAndLabelsMidRound)
{
    MelodyBar bar;
    bar.resize(300, 70);
    bar.SetNoteCount(4);
    bar.SetBarState(State({{0, "\u266D3"}, {1, "5"}, {2, "#4"}}, {1}));

    QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    bar.render(&image, {}, {}, QWidget::DrawChildren);

    // Circles at x = 35, 95, 155, 215 (230 wide in 300), 10 down.
    const auto circles = MelodyBarCircles(QRectF(10, 10, 280, 50), 4);
    ASSERT_EQ(circles.front(), QRectF(35, 10, 50, 50));
    // The wrong circle is filled red away from its label; the others are not filled.
    EXPECT_EQ(
        image.pixelColor(circles[1].center().toPoint() + QPoint(0, 18)), QColor(0xC4, 0x0C, 0x0C));
    EXPECT_EQ(image.pixelColor(circles[3].center().toPoint()), QColor(Qt::black));
    // The outline lies on the circle's top edge, in its colour.
    const QColor outline = image.pixelColor(QPoint(35 + 25, 10));
    EXPECT_GT(outline.red(), 0xA0);
    EXPECT_LT(outline.green(), 0x50);
    // A label is drawn in the label colour about the centre of its circle.
    int labelPixels = 0;
    for (int x = 35 + 10; x < 35 + 40; ++x) {
        for (int y = 20; y < 50; ++y)
            labelPixels += image.pixelColor(x, y) == QColor(0x76, 0xD2, 0xDB);
    }
    EXPECT_GT(labelPixels, 10);
}

// A Melody game on virtual time, the bar bound to it as the main content binds it.
class MelodyBarGameTest : public Testing::GameFixture
{
protected:
    MelodyBarGameTest()
    {
        auto settings = Settings(GameMode::Melody);
        settings.MelodyNoteCount = 3;
        game.ApplySettings(settings);
        Game& source = game;
        Bind::OneWay(bar, source, GameAccessors::MelodyBarState,
            [this](std::shared_ptr<const MelodyBarState> state) { bar.SetBarState(state); });
        bar.SetNoteCount(3);
        bar.resize(400, 70);
    }

    MelodyBar bar;
};

TEST_F(MelodyBarGameTest, FillsSlotBySlotAndShowsTheWrongSlotsAndTheRightMelody)
{
    // The melody "1", "5", "3": the first note drawn among the twelve, each next one again.
    for (const auto* label : {"1", "5", "3"}) {
        if (std::string_view(label) != "1")
            random.Expect(100, 95);
        random.Expect(12, MusicTheory::IndexOf(MusicTheory::ChromaticDegrees, label));
    }
    Play(GameMode::Melody);
    AdvanceMs(6000); // cadence, a second, the melody
    EXPECT_EQ(bar.Slots(), (Slots(3, kEmpty)));

    AnswerCircle(0); // "1"
    AdvanceMs(0);
    AnswerCircle(10); // "♭7", wrong
    AdvanceMs(0);
    EXPECT_EQ(bar.Slots(), (Slots{Labelled("1"), Labelled("♭7"), kEmpty}));
    Testing::SaveDarkScreenshot(bar, QStringLiteral("melody-bar-mid-round"));

    AnswerCircle(4); // "3"
    AdvanceMs(0);
    EXPECT_EQ(bar.Slots(), (Slots{Labelled("1"), Labelled("♭7", true), Labelled("3")}));
    // The replay writes the right labels into the wrong slots one by one.
    AdvanceMs(300 + 1500);
    EXPECT_EQ(bar.Slots(), (Slots{Labelled("1"), Labelled("5", true), Labelled("3")}));
    game.Stop();
    EXPECT_EQ(bar.Slots(), (Slots(3, kEmpty)));
}

} // namespace
} // namespace Sorvane
