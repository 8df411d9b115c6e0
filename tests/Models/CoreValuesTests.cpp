/*
 * Checks the project's core enumerations: that each member's value equals its place in the list of
 * all members, that its name is exact, and that ToString rejects values outside the range.
 */
#include "Models/AnswerState.h"
#include "Models/ChordQuality.h"
#include "Models/GameMode.h"
#include "Models/Key.h"
#include "Models/ScaleMode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace Sorvane {
namespace {

// Every member's value, name and place in the list of all members.
template <typename Enum, std::size_t N>
void ExpectMembers(const std::array<Enum, N>& all, const std::vector<std::string_view>& names)
{
    // A length mismatch ends only this helper; the other enumerations are still checked.
    ASSERT_EQ(N, names.size());
    for (std::size_t i = 0; i < N; ++i) {
        EXPECT_EQ(static_cast<std::int32_t>(all[i]), static_cast<std::int32_t>(i));
        EXPECT_EQ(ToString(all[i]), names[i]);
    }
    // Both the value one past the last member and -1 must make ToString throw std::out_of_range.
    EXPECT_THROW(ToString(static_cast<Enum>(N)), std::out_of_range);
    EXPECT_THROW(ToString(static_cast<Enum>(-1)), std::out_of_range);
}

TEST(CoreValuesTest, EnumerationsHaveTheirMembersInOrderWithExactNames)
{
    ExpectMembers(kAllGameModes,
        {"Freeplay", "Pocketmode", "Interactive", "Melody", "Diatonics", "ChordQuality", "Cycle"});
    ExpectMembers(kAllScaleModes,
        {"Ionian", "Dorian", "Phrygian", "Lydian", "Mixolydian", "Aeolian", "Locrian"});
    ExpectMembers(
        kAllKeys, {"C", "G", "D", "A", "E", "B", "Gflat", "Dflat", "Aflat", "Eflat", "Bflat", "F"});
    ExpectMembers(kAllChordQualities,
        {"Major", "Minor", "Diminished", "Augmented", "Dominant7", "Major7", "Minor7"});
    ExpectMembers(kAllAnswerStates, {"Correct", "Neutral", "Incorrect"});
}

} // namespace
} // namespace Sorvane
