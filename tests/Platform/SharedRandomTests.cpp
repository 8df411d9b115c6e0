/*
 * Tests SharedRandom's static draws. Draws stay in the range zero up to, but not including, the
 * bound. Bounds of 0 and 1 give 0, and a negative bound throws. Reseeding repeats the same
 * sequence. A ScopedOverride sends every draw to a given RandomSource for as long as it lives.
 */
#include "Platform/SharedRandom.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

namespace Sorvane {
namespace {

TEST(SharedRandomTest, DrawsStayBelowTheBoundAndCoverIt)
{
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = SharedRandom::Next(7);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 7);
        seen.insert(value);
    }
    // With 2000 draws over 7 values, all 7 are expected to appear.
    EXPECT_EQ(seen.size(), 7u);
}

TEST(SharedRandomTest, BoundOfZeroDrawsZeroAndANegativeBoundThrows)
{
    EXPECT_EQ(SharedRandom::Next(0), 0);
    EXPECT_EQ(SharedRandom::Next(1), 0);
    EXPECT_THROW(SharedRandom::Next(-1), std::out_of_range);
}

TEST(SharedRandomTest, SameSeedGivesTheSameDraws)
{
    auto draw = [] {
        std::vector<int> values;
        for (int i = 0; i < 20; ++i)
            values.push_back(SharedRandom::Next(1000));
        return values;
    };
    SharedRandom::Seed(42);
    const auto first = draw();
    // Seeding 42 again must restart the exact same sequence of draws.
    SharedRandom::Seed(42);
    EXPECT_EQ(draw(), first);
}

TEST(SharedRandomTest, OverrideTakesEveryDrawWhileItLives)
{
    struct Fixed final : RandomSource
    {
        int Next(int maxExclusive) override
        {
            bounds.push_back(maxExclusive);
            // Returning the largest allowed value shows that the bound passed through unchanged.
            return maxExclusive - 1;
        }
        std::vector<int> bounds;
    } fixed;

    {
        SharedRandom::ScopedOverride override(fixed);
        EXPECT_EQ(SharedRandom::Next(12), 11);
        EXPECT_EQ(SharedRandom::Next(3), 2);
    }
    EXPECT_EQ(fixed.bounds, (std::vector<int>{12, 3}));
    // The override has ended, so this draw goes back to the shared generator and fixed records
    // nothing.
    SharedRandom::Next(5);
    EXPECT_EQ(fixed.bounds.size(), 2u);
}

} // namespace
} // namespace Sorvane
