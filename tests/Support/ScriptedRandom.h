#pragma once

#include "Platform/RandomSource.h"
#include "Platform/SharedRandom.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace Sorvane::Testing {

// Replaces the shared random source for a test with a script of expected draws: each entry
// names the bound the code must draw below and the value to return. A draw with another bound,
// or one past the end of the script, fails the test.
class ScriptedRandom final : public RandomSource
{
public:
    struct Draw
    {
        int bound;
        int value;
    };

    ScriptedRandom() = default;
    explicit ScriptedRandom(std::initializer_list<Draw> draws)
        : draws_(draws)
    { }

    void Expect(int bound, int value) { draws_.push_back({bound, value}); }
    bool Exhausted() const { return draws_.empty(); }
    std::size_t Remaining() const { return draws_.size(); }

    int Next(int maxExclusive) override
    {
        if (draws_.empty()) {
            ADD_FAILURE() << "unexpected draw below " << maxExclusive;
            return 0;
        }
        const auto draw = draws_.front();
        draws_.pop_front();
        EXPECT_EQ(maxExclusive, draw.bound) << "a draw had the wrong bound";
        return draw.value;
    }

private:
    std::deque<Draw> draws_;
    SharedRandom::ScopedOverride override_{*this};
};

} // namespace Sorvane::Testing
