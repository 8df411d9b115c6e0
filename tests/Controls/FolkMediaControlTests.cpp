/*
 * Checks the folk media bar: its minutes-and-seconds texts, its position slider following progress
 * within the duration, seeks that run only on jumps larger than 100 ms or on user moves, and speed
 * buttons that mark the speed chosen on them. After a seek the next progress change is taken
 * without judging it. The fixture sets a 60 s duration and 10 s progress before installing a seek
 * command that records each requested position in milliseconds. A binding test links speed two
 * ways and duration one way to a Game.
 */
#include "Controls/FolkMediaControl.h"
#include "DarkScreenshot.h"
#include "Kit/Binding.h"
#include "Kit/StyleClass.h"
#include "Models/Game.h"
#include "Platform/ManualScheduler.h"
#include "ViewModels/GameAccessors.h"

#include <QAbstractSlider>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace std::chrono_literals;

namespace Sorvane {
namespace {

// duration_cast truncates the fractional milliseconds to Duration's resolution.
Duration Ms(double milliseconds)
{
    return std::chrono::duration_cast<Duration>(
        std::chrono::duration<double, std::milli>(milliseconds));
}

TEST(FormatMinutesSecondsTest, ShowsMinutesAndSecondsOfTheHour)
{
    EXPECT_EQ(FormatMinutesSeconds(Duration::zero()), QStringLiteral("00:00"));
    // Seconds are truncated, so 59.999 s still shows 00:59.
    EXPECT_EQ(FormatMinutesSeconds(Ms(59'999)), QStringLiteral("00:59"));
    // Whole hours are dropped, leaving 02:03 from 1 h 2 min 3 s.
    EXPECT_EQ(FormatMinutesSeconds(1h + 2min + 3s), QStringLiteral("02:03"));
    EXPECT_EQ(FormatMinutesSeconds(59min + 59s), QStringLiteral("59:59"));
    // A negative time shows its magnitude.
    EXPECT_EQ(FormatMinutesSeconds(-(2min + 5s)), QStringLiteral("02:05"));
}

class FolkMediaControlTest : public ::testing::Test
{
protected:
    FolkMediaControlTest()
    {
        // Set up before the command: a seek now would make the bar ignore the next change.
        bar.SetFolkMediaDuration(Ms(60'000));
        bar.SetFolkMediaProgress(Ms(10'000));
        bar.SetSeekCommand([this](double ms) { seeks.push_back(ms); });
    }

    QStringList Marks() const
    {
        QStringList marks;
        for (std::size_t i = 0; i < FolkMediaControl::kSpeeds.size(); ++i)
            marks << StyleClass::Classes(bar.SpeedButton(i)).join(QLatin1Char(' '));
        return marks;
    }

    FolkMediaControl bar;
    std::vector<double> seeks;
};

TEST_F(FolkMediaControlTest, SmallMovesOfTheProgressDoNotSeek)
{
    // From 10 000 ms, moves of 50 and then exactly 100 ms stay under the seek threshold and only
    // move the slider.
    bar.SetFolkMediaProgress(Ms(10'050));
    bar.SetFolkMediaProgress(Ms(10'150)); // exactly 100 ms
    EXPECT_TRUE(seeks.empty());
    EXPECT_EQ(bar.Position(), 10'150);
    EXPECT_EQ(bar.PositionSlider().value(), 10'150);

    // A 100.5 ms move is more than 100, so it seeks, to the new progress value.
    bar.SetFolkMediaProgress(Ms(10'250.5)); // 100.5 ms
    EXPECT_EQ(seeks, std::vector<double>{10'250.5});
}

TEST_F(FolkMediaControlTest, AUserMoveSeeksOnceAndTheChangeAfterItIsIgnored)
{
    bar.SetFolkMediaDuration(Ms(25'000));
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    bar.PositionSlider().setFocus();
    // End moves the slider to its maximum, the 25 000 ms duration, and a user move seeks there.
    QTest::keyClick(&bar.PositionSlider(), Qt::Key_End);
    EXPECT_EQ(seeks, std::vector<double>{25'000.0});

    // The progress catching up, however far: ignored. The change after it is judged again.
    bar.SetFolkMediaProgress(Ms(3'000));
    EXPECT_EQ(seeks.size(), 1u);
    bar.SetFolkMediaProgress(Ms(20'000));
    EXPECT_EQ(seeks, (std::vector<double>{25'000.0, 20'000.0}));
}

TEST_F(FolkMediaControlTest, ThePositionStaysWithinTheDuration)
{
    // 90 s is past the 60 s duration, so the position clamps to 60 000 and the 50 000 ms jump
    // seeks to it.
    bar.SetFolkMediaProgress(Ms(90'000));
    EXPECT_EQ(bar.Position(), 60'000);
    EXPECT_EQ(seeks, std::vector<double>{60'000});
    // A longer duration lets the position follow the progress: the change after the seek.
    bar.SetFolkMediaDuration(Ms(120'000));
    EXPECT_EQ(bar.Position(), 90'000);
    EXPECT_EQ(seeks.size(), 1u);
}

TEST_F(FolkMediaControlTest, WithoutASeekCommandNothingRunsAndNothingIsIgnored)
{
    // With an empty command a jump neither seeks nor marks the next change as ignored.
    bar.SetSeekCommand({});
    bar.SetFolkMediaProgress(Ms(40'000));
    bar.SetSeekCommand([this](double ms) { seeks.push_back(ms); });
    // The 10 000 ms jump from 40 000 is judged normally and seeks.
    bar.SetFolkMediaProgress(Ms(50'000));
    EXPECT_EQ(seeks, std::vector<double>{50'000});
}

TEST_F(FolkMediaControlTest, TheTimeTextsFollowProgressAndDuration)
{
    bar.SetFolkMediaDuration(1h + 2min + 3s);
    // 61.5 s shows 01:01; the total drops the hour.
    bar.SetFolkMediaProgress(Ms(61'500));
    EXPECT_EQ(bar.TotalText().text(), QStringLiteral("02:03"));
    EXPECT_EQ(bar.ElapsedText().text(), QStringLiteral("01:01"));
}

TEST_F(FolkMediaControlTest, ASpeedButtonSetsTheSpeedAndMarksItselfAlone)
{
    // The starting speed marks the third button.
    EXPECT_EQ(Marks(), (QStringList{"Secondary", "Secondary", "Primary"}));
    QSignalSpy changed(&bar, &FolkMediaControl::PlaybackSpeedChanged);

    QTest::mouseClick(&bar.SpeedButton(1), Qt::LeftButton);
    EXPECT_EQ(bar.PlaybackSpeed(), 0.5f);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(Marks(), (QStringList{"Secondary", "Primary", "Secondary"}));

    // A click on the speed already chosen emits nothing.
    QTest::mouseClick(&bar.SpeedButton(1), Qt::LeftButton);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(Marks(), (QStringList{"Secondary", "Primary", "Secondary"}));

    // A speed from elsewhere is taken but marks nothing.
    bar.SetPlaybackSpeed(1.0f);
    EXPECT_EQ(Marks(), (QStringList{"Secondary", "Primary", "Secondary"}));
}

TEST(FolkMediaControlBindingTest, TheSpeedTravelsBothWaysWithoutEcho)
{
    // The installed scheduler stays current until the end of the test.
    ManualScheduler scheduler;
    ScopedCurrentScheduler installed{scheduler};
    Game game;
    FolkMediaControl bar;
    // The game's speed reaches the bar through the setter; the bar's PlaybackSpeedChanged carries
    // clicks back to the game.
    Bind::TwoWay(
        bar, game, GameAccessors::PlaybackSpeed, [&bar](float s) { bar.SetPlaybackSpeed(s); },
        &FolkMediaControl::PlaybackSpeedChanged);
    Bind::OneWay(bar, game, GameAccessors::FolkMediaDuration,
        [&bar](Duration d) { bar.SetFolkMediaDuration(d); });
    // Binding first copies the game's speed, 1.0, into the bar.
    EXPECT_EQ(bar.PlaybackSpeed(), 1.0f);

    QTest::mouseClick(&bar.SpeedButton(0), Qt::LeftButton);
    EXPECT_EQ(game.PlaybackSpeed(), 0.25f);

    QSignalSpy changed(&bar, &FolkMediaControl::PlaybackSpeedChanged);
    // The speed reaches the bar through SetPlaybackSpeed, which emits no change signal, so nothing
    // echoes back.
    game.SetPlaybackSpeed(0.5f);
    EXPECT_EQ(bar.PlaybackSpeed(), 0.5f);
    EXPECT_EQ(changed.size(), 0);
    // The first button keeps its mark, since a speed from the game marks nothing.
    EXPECT_EQ(StyleClass::Classes(bar.SpeedButton(0)), QStringList{"Primary"});

    // The one-way duration binding carries 3 min to the total text.
    game.SetFolkMediaDuration(3min);
    bar.resize(420, 90);
    Testing::SaveDarkScreenshot(bar, QStringLiteral("folk-media-control"));
    EXPECT_EQ(bar.TotalText().text(), QStringLiteral("03:00"));
}

} // namespace
} // namespace Sorvane
