/*
 * Exercises InteractiveModeStats, which keeps one InteractiveStats entry per answer key in the
 * order keys first appear, and its dialog wrapper. Each Add feeds one answer with its response
 * time, whether it was right and, for a wrong one, what it was mistaken for. Totals, accuracy,
 * average time and familiarity are then read back through Stats(). The cases cover duplicate and
 * empty confusions, case-sensitive keys, rounding of averages, overflow of the time total and an
 * entry with no answers.
 */
#include "Models/InteractiveModeStats.h"
#include "Models/InteractiveModeStatsDialogContent.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Sorvane {
namespace {

using namespace std::chrono_literals;

// Builds a Duration from a raw tick count, so the rounding and overflow rows can name exact ticks.
constexpr Duration Ticks(std::int64_t ticks)
{
    return Duration{ticks};
}

// Returns the keys in the order Stats() yields them, which the key-order test compares against
// first-answer order.
std::vector<std::string> KeysOf(const InteractiveModeStats& stats)
{
    std::vector<std::string> keys;
    for (const auto& [key, entry] : stats.Stats())
        keys.push_back(key);
    return keys;
}

TEST(InteractiveModeStatsTest, FreshStatsAreEmptyWithNoAccuracy)
{
    const InteractiveModeStats stats(GameMode::ChordQuality);
    EXPECT_EQ(stats.Mode(), GameMode::ChordQuality);
    EXPECT_TRUE(stats.Stats().empty());
    EXPECT_EQ(stats.Accuracy(), 0.0f);
    EXPECT_FALSE(stats.NumeralScaleMode());
}

TEST(InteractiveModeStatsTest, AccuracyCountsEveryKey)
{
    InteractiveModeStats stats(GameMode::Interactive);
    const std::string keys[] = {"1", "5", "\u266D3", "4"};
    // Twenty answers spread over four keys with only i == 7 wrong, so the accuracy pooled over all
    // keys is 19 / 20 = 95 percent.
    for (int i = 0; i < 20; ++i) {
        const bool correct = i != 7;
        stats.Add(
            keys[i % 4], 1s, correct, correct ? std::nullopt : std::optional<std::string>("2"));
    }
    EXPECT_EQ(stats.Accuracy(), 95.0f);
}

TEST(InteractiveModeStatsTest, AddCountsTotalsAndListsEachConfusionOnceInOrder)
{
    InteractiveModeStats stats(GameMode::ChordQuality);
    stats.Add("Major", 2s, false, "Minor");
    stats.Add("Major", 3s, true, std::nullopt);
    stats.Add("Major", 1s, false, "Augmented");
    stats.Add("Major", 1s, false, "Minor");
    stats.Add("Major", 1s, false, "");
    stats.Add("Major", 1s, false, "Major");

    ASSERT_EQ(stats.Stats().size(), 1u);
    const auto& entry = stats.Stats().front().second;
    EXPECT_EQ(entry.TimesCorrect(), 1);
    EXPECT_EQ(entry.TimesIncorrect(), 5);
    // Right and wrong answers both add their time: 2 + 3 + 1 + 1 + 1 + 1 = 9 s.
    EXPECT_EQ(entry.TotalResponseTime(), Duration(9s));
    EXPECT_EQ(entry.MistakenFor(), (std::vector<std::string>{"Minor", "Augmented", "", "Major"}))
        << "duplicates dropped; the empty key and the entry's own key recorded like any other";
}

TEST(InteractiveModeStatsTest, KeysEnumerateInFirstAnswerOrderAndDifferByCase)
{
    InteractiveModeStats stats(GameMode::Interactive);
    for (const char* key : {"vi", "I", "", "VI", "I", "vi", "ii\u00B0"})
        stats.Add(key, 1s, true, std::nullopt);

    EXPECT_EQ(KeysOf(stats), (std::vector<std::string>{"vi", "I", "", "VI", "ii\u00B0"}));
    // Index 0 is "vi", answered twice; index 3 is "VI", a separate key answered once.
    EXPECT_EQ(stats.Stats()[0].second.TimesCorrect(), 2);
    EXPECT_EQ(stats.Stats()[3].second.TimesCorrect(), 1);
}

TEST(InteractiveModeStatsTest, AverageRoundsHalvesToEven)
{
    struct Row
    {
        std::int64_t totalTicks;
        int answers;
        std::int64_t average;
    };
    // Each row puts all its ticks on one answer and adds zero-tick wrong answers up to the count.
    // For example, 5 over 2 is 2.5, which rounds to the even 2, while 7 over 2 is 3.5, which
    // rounds to 4, and -5 over 2 gives -2.
    const Row rows[] = {{5, 2, 2}, {3, 2, 2}, {7, 2, 4}, {10, 3, 3}, {11, 3, 4}, {-5, 2, -2}};
    for (const auto& row : rows) {
        InteractiveModeStats stats(GameMode::Interactive);
        stats.Add("1", Ticks(row.totalTicks), true, std::nullopt);
        for (int i = 1; i < row.answers; ++i)
            stats.Add("1", Ticks(0), false, std::nullopt);
        EXPECT_EQ(stats.Stats()[0].second.AverageResponseTime(), Ticks(row.average))
            << row.totalTicks << " ticks over " << row.answers;
    }
}

TEST(InteractiveModeStatsTest, FamiliarityWeighsWrongAnswersConfusionsAndSpeed)
{
    struct Row
    {
        const char* name;
        int correct;
        std::vector<std::optional<std::string>> wrongAnswers;
        Duration total;
        float familiarity;
    };
    // Expected values are spelled as the weighted sum, not a rounded constant: 0.1 for a speed
    // factor, 0.3 for the share of right answers and 0.6 for a third factor that is 1 when nothing
    // was wrong. The speed factor is 1 for an average under 1 s, 0.5 at exactly 1 s and 0.2 at
    // exactly 2 s. With no right answer the familiarity is 0 even though the average is quick.
    const Row rows[] = {
        {"one right in half a second", 1, {}, 500ms, 1.0f},
        {"right and wrong, one confusion, 1.5 s average", 1, {"4"}, 3s, 0.5f},
        {"never right", 0, {"4", "5", "6"}, 1s, 0.0f},
        {"average exactly 1 s is not under 1 s", 1, {}, 1s,
            0.5f * 0.1f + (1.0f * 0.3f + 1.0f * 0.6f)},
        {"average exactly 2 s is not under 2 s", 1, {}, 2s,
            0.2f * 0.1f + (1.0f * 0.3f + 1.0f * 0.6f)},
        {"two wrong, one confusion, quick", 2, {"4", "4"}, 2s,
            1.0f * 0.1f + (0.5f * 0.3f + (1.0f / 3.0f) * 0.6f)},
    };
    for (const auto& row : rows) {
        InteractiveModeStats stats(GameMode::Interactive);
        for (int i = 0; i < row.correct; ++i)
            stats.Add("5", i == 0 ? row.total : Duration{}, true, std::nullopt);
        for (const auto& given : row.wrongAnswers)
            stats.Add("5", row.correct == 0 ? row.total : Duration{}, false, given);
        EXPECT_EQ(stats.Stats()[0].second.Familiarity(), row.familiarity) << row.name;
    }

    // A single 500 ms answer averages to exactly 500 ms, the sub-second case behind the first
    // row's 1.0.
    InteractiveModeStats stats(GameMode::Interactive);
    stats.Add("1", 500ms, true, std::nullopt);
    EXPECT_EQ(stats.Stats()[0].second.AverageResponseTime(), Duration(500ms));
}

TEST(InteractiveModeStatsTest, TotalPastTheLargestDurationFails)
{
    InteractiveModeStats stats(GameMode::Interactive);
    // The total may reach either end of the 64-bit tick range, but one tick further in the same
    // direction throws instead of wrapping.
    stats.Add("1", Ticks(std::numeric_limits<std::int64_t>::max()), true, std::nullopt);
    EXPECT_THROW(stats.Add("1", Ticks(1), true, std::nullopt), std::overflow_error);

    stats.Add("2", Ticks(std::numeric_limits<std::int64_t>::min()), true, std::nullopt);
    EXPECT_THROW(stats.Add("2", Ticks(-1), true, std::nullopt), std::overflow_error);
}

TEST(InteractiveModeStatsTest, AnEntryWithoutAnswersHasNoAverage)
{
    const InteractiveStats fresh;
    EXPECT_EQ(fresh.Familiarity(), 0.0f);
    // A default entry has no answers, so its average has nothing to divide by and throws, while
    // its familiarity reads 0.
    EXPECT_THROW(static_cast<void>(fresh.AverageResponseTime()), std::domain_error);
}

TEST(InteractiveModeStatsTest, DialogContentHoldsTheSameStatistics)
{
    auto stats = std::make_shared<InteractiveModeStats>(GameMode::Interactive);
    // The content holds the shared pointer itself, so an Add made after construction shows through
    // it.
    const InteractiveModeStatsDialogContent content(stats);
    stats->Add("1", 1s, true, std::nullopt);
    EXPECT_EQ(content.ModeStats(), stats);
    EXPECT_EQ(content.ModeStats()->Stats().size(), 1u);
}

} // namespace
} // namespace Sorvane
