#include "Audio/FluidAudioDriver.h"
#include "Audio/SpeechSamplePlayer.h"
#include "Models/EmbeddedResources.h"
#include "OfflineSynth.h"
#include "SoundServerTest.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <thread>

namespace Sorvane {
namespace {

using namespace std::chrono_literals;

TEST(SpeechSamplePlayerTest, UndecodableDataFailsWithAFixedMessageAndLeavesNothing)
{
    SpeechSamplePlayer player;
    const std::array<std::uint8_t, 44> notAWav{'R', 'I', 'F', 'F', 1, 2, 3, 4, 'J', 'U', 'N', 'K'};
    try {
        player.Play(notAWav);
        FAIL() << "played";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Failed to load sound buffer from memory");
    }
    EXPECT_EQ(player.Held(), 0U);
}

// Through the driver, as the game asks: every degree has a sample SFML can decode, and a text that
// is no degree label is no error.
TEST(SpeechSampleTest, EveryDegreeLabelDecodesAndOtherTextsAreIgnored)
{
    FluidAudioDriver driver("default.sf2", Testing::OfflineSynth::Functions());
    for (const auto* label : {"1", "\u266D2", "2", "\u266D3", "3", "4", "#4", "5", "\u266D6", "6",
             "\u266D7", "7", "", "b3", "8", "\u266D4"})
        EXPECT_NO_THROW(driver.PlaySpeechSample(label)) << label;
}

using SpeechSamplePlayerPlaybackTest = Testing::SoundServerTest;

// Sounds overlap, none is let go before it has played to its end, and every one is let go after.
TEST_F(SpeechSamplePlayerPlaybackTest, KeepsEachSoundUntilItHasPlayedThenLetsItGo)
{
    const auto five = EmbeddedResources::GetSpeechSample("5");
    const auto six = EmbeddedResources::GetSpeechSample("6");
    ASSERT_TRUE(five && six);
    SpeechSamplePlayer player;

    player.Play(*five);
    std::this_thread::sleep_for(100ms);
    player.Play(*six);
    EXPECT_EQ(player.Held(), 2U);

    // Every sample lasts under two seconds.
    std::this_thread::sleep_for(2500ms);
    player.Play(*five);
    EXPECT_EQ(player.Held(), 1U);
}

} // namespace
} // namespace Sorvane
