/*
 * Covers how the game folds the time on its folk clock into the folk position when the playback
 * speed changes, and what Seek and Stop do to the clock, position, cursor and melody data. The
 * fixture records the position seen at every PlaybackSpeed changing notification, which shows that
 * the fold happens before the change is announced. Time passes only through the fake scheduler.
 */
#include "Support/GameFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace Sorvane::Testing {
namespace {

using namespace std::chrono_literals;

class GameFolkMediaTest : public GameFixture
{
protected:
    GameFolkMediaTest()
    {
        // Kept in a member so that the handler stays subscribed for the whole test.
        changing_ = game.SubscribePropertyChanging(
            [this](const ObservableObject&, const PropertyChangingEventArgs& e) {
                if (e.PropertyName == "PlaybackSpeed")
                    positionAtChanging.push_back(game.FolkPosition());
            });
    }

    // The folk position as it stood when each speed change was announced.
    std::vector<double> positionAtChanging;

private:
    Subscription changing_;
};

TEST_F(GameFolkMediaTest, SpeedChangeFoldsThePlayedTimeIntoThePositionBeforeItIsAnnounced)
{
    scheduler.AdvanceBy(5s);
    game.SetPlaybackSpeed(0.5f);
    EXPECT_EQ(game.FolkPosition(), 0.0) << "a stopped clock at zero adds nothing";
    EXPECT_TRUE(game.FolkClock().IsRunning());

    // At 0.5 the 1500.7 ms elapsed count as 1500 whole milliseconds, so 750 is added and the clock
    // restarts from zero.
    scheduler.AdvanceBy(1500ms + 700us);
    game.SetPlaybackSpeed(0.25f);
    EXPECT_EQ(game.FolkPosition(), 750.0) << "1500 whole milliseconds at the old speed";
    EXPECT_EQ(game.FolkClock().ElapsedMilliseconds(), 0);

    scheduler.AdvanceBy(1001ms);
    game.SetPlaybackSpeed(2.0f);
    // 1001 ms at 0.25 adds 250.25 to the 750 already folded in.
    EXPECT_EQ(game.FolkPosition(), 1000.25);
    EXPECT_EQ(positionAtChanging, (std::vector<double>{0.0, 750.0, 1000.25}));

    // The product is single precision: 16777217 is not a float and reads 16777216.
    scheduler.AdvanceBy(16'777'217ms);
    game.SetPlaybackSpeed(1.0f);
    EXPECT_EQ(game.FolkPosition(), 1000.25 + 16'777'216.0 * 2.0);
}

TEST_F(GameFolkMediaTest, TheSameSpeedAgainChangesNothing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN is included because it never compares equal to itself, yet setting it a second time must
    // still count as no change.
    for (const float speed : {1.0f, nan}) {
        game.SetPlaybackSpeed(speed);
        scheduler.AdvanceBy(800ms);
        const auto position = game.FolkPosition();
        const auto elapsed = game.FolkClock().ElapsedMilliseconds();
        positionAtChanging.clear();

        game.SetPlaybackSpeed(speed);

        EXPECT_TRUE(positionAtChanging.empty()) << speed;
        EXPECT_EQ(game.FolkClock().ElapsedMilliseconds(), elapsed) << "not restarted";
        // After a NaN speed the position may itself be NaN, which equality alone would always
        // reject.
        EXPECT_TRUE(game.FolkPosition() == position || std::isnan(position));
    }
}

TEST_F(GameFolkMediaTest, SeekWithoutMediaReturnsAtOnceAndChangesNothing)
{
    game.SetPlaybackSpeed(0.5f);
    scheduler.AdvanceBy(300ms);
    // Zero, positive, negative and NaN targets alike leave everything untouched without media, the
    // clock's 300 ms included.
    for (const double position : {0.0, 1234.5, -10.0, std::numeric_limits<double>::quiet_NaN()}) {
        game.FolkMediaSeek(position);

        EXPECT_EQ(game.FolkMedia(), nullptr);
        EXPECT_EQ(game.FolkPosition(), 0.0);
        EXPECT_EQ(game.FolkCursor(), 0);
        EXPECT_FALSE(game.FolkSeeked());
        EXPECT_EQ(game.FolkClock().ElapsedMilliseconds(), 300);
    }
    EXPECT_TRUE(driver.Calls().empty());
}

TEST_F(GameFolkMediaTest, StopResetsTheClockAndKeepsPositionSpeedAndMelody)
{
    UseWaitingLoop();
    game.SetFolkMelodyData(std::vector<std::uint8_t>{1, 2, 3});
    Play(GameMode::Freeplay);
    game.SetPlaybackSpeed(2.0f);
    scheduler.AdvanceBy(100ms);
    game.SetPlaybackSpeed(1.5f);
    scheduler.AdvanceBy(400ms);

    // The 400 ms at 1.5 are never folded in: Stop resets the clock, so only the 100 ms at 2.0
    // count, giving 200.
    game.Stop();

    EXPECT_FALSE(game.FolkClock().IsRunning());
    EXPECT_EQ(game.FolkClock().ElapsedMilliseconds(), 0);
    EXPECT_EQ(game.FolkMedia(), nullptr);
    EXPECT_EQ(game.FolkCursor(), 0);
    EXPECT_EQ(game.FolkPosition(), 200.0);
    EXPECT_EQ(game.PlaybackSpeed(), 1.5f);
    EXPECT_EQ(game.FolkMelodyData(), (std::vector<std::uint8_t>{1, 2, 3}));

    // After a Stop the clock starts again from zero with the next change.
    scheduler.AdvanceBy(900ms);
    // The 900 ms after Stop add nothing because the clock was stopped; this change only starts it
    // again.
    game.SetPlaybackSpeed(1.0f);
    EXPECT_EQ(game.FolkPosition(), 200.0);
    EXPECT_TRUE(game.FolkClock().IsRunning());
}

} // namespace
} // namespace Sorvane::Testing
