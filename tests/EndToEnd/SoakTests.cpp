#include "EndToEndTest.h"
#include "Pointer.h"

#include "Controls/ChordQualityInput.h"
#include "Controls/CircleOfFifths.h"
#include "Kit/QtScheduler.h"
#include "Models/Game.h"
#include "Platform/Scheduler.h"
#include "Views/MainContent.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <random>
#include <string>

namespace Sorvane::Testing {
namespace {

using namespace std::chrono_literals;

// The process's resident memory now, in KiB.
long ResidentKiB()
{
    // Freed heap that the allocator still holds is handed back first: what stays resident is
    // then what the program keeps, not how its free lists happen to lie.
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return 0;
}

struct Census
{
    int widgets = 0;
    int objects = 0;
    int activeTimers = 0;
    std::size_t scheduled = 0;

    bool operator==(const Census&) const = default;
};

void PrintTo(const Census& census, std::ostream* out)
{
    *out << census.widgets << " widgets, " << census.objects << " objects, " << census.activeTimers
         << " running timers, " << census.scheduled << " scheduled waits";
}

// A long run of games through the buttons, answered at random. Nothing is recorded: the
// recording would take the memory this measures.
class Soak : public EndToEndTest
{
protected:
    bool Listens() const override { return false; }

    Census Count()
    {
        Census census;
        census.widgets = int(QApplication::allWidgets().size());
        const auto objects = Ui().Window().findChildren<QObject*>();
        census.objects = int(objects.size());
        for (QObject* object : objects) {
            if (auto* timer = qobject_cast<QTimer*>(object); timer && timer->isActive())
                ++census.activeTimers;
        }
        if (auto* scheduler = dynamic_cast<QtScheduler*>(Scheduler::TryCurrent()))
            census.scheduled = scheduler->Pending();
        return census;
    }

    // Lets what a game set going come to rest: the panels' slides and fades, the gauge, the
    // turning ring, and widgets given up with deleteLater.
    void Settle() { Pass(1500ms); }

    // One game: Play, answers and repeats clicked at random for a while, Stop.
    void PlayOne(std::mt19937& random, bool longGame)
    {
        ASSERT_TRUE(Ui().Play());
        std::uniform_int_distribution<int> shortLength(0, 800);
        std::uniform_int_distribution<int> longLength(2500, 4500);
        const auto end = Clock::now()
            + std::chrono::milliseconds(longGame ? longLength(random) : shortLength(random));
        std::uniform_int_distribution<int> pause(50, 400);
        std::uniform_int_distribution<int> action(0, 9);
        std::uniform_int_distribution<int> segment(0, 11);
        while (Clock::now() < end) {
            Pass(std::chrono::milliseconds(pause(random)));
            const int what = action(random);
            const Qt::MouseButton button = what == 9 ? Qt::RightButton : Qt::LeftButton;
            if (Ui().Circle().isVisible()) {
                if (what == 0)
                    Pointer::Click(Ui().Circle(), Ui().Circle().rect().center());
                else
                    Ui().ClickSegment(
                        segment(random), std::chrono::milliseconds(pause(random) / 4));
            } else if (Ui().ChordInput().isVisible()) {
                if (what == 0)
                    Pointer::Click(*Ui().ChordInput().RepeatButton());
                else
                    Ui().ClickQuality(what % 2 ? ChordQuality::Major : ChordQuality::Minor, button);
            }
        }
        ASSERT_TRUE(Ui().Stop());
    }
};

TEST_F(Soak, TwoHundredGamesThroughTheButtonsLeaveNothingBehind)
{
    constexpr int kWarmUp = 28;
    constexpr int kGamesPerMode = 4;
#if defined(__SANITIZE_ADDRESS__)
    // Under the sanitizers the run looks for leaks and undefined behaviour, not growth: one more
    // round of every mode after the warm-up shows them, at a quarter of the time.
    constexpr int kGames = 2 * kWarmUp;
#else
    constexpr int kGames = 200;
#endif
    Open();
    std::mt19937 random(20261217);
    std::array<GameMode, 7> modes = kAllGameModes;
    std::shuffle(modes.begin(), modes.end(), random);

    Census warm;
    GameMode warmMode = GameMode::Freeplay;
    long warmKiB = 0;
    for (int game = 0; game < kGames; ++game) {
        SCOPED_TRACE("game " + std::to_string(game + 1));
        const GameMode mode = modes[std::size_t(game / kGamesPerMode) % modes.size()];
        if (game % kGamesPerMode == 0) {
            ASSERT_TRUE(Ui().ChooseMode(mode)) << ToString(mode);
        }
        Watch().Clear();
        PlayOne(random, game % 10 == 9);
        ASSERT_FALSE(HasFatalFailure());
        // Counted once every mode has been played.
        if (game + 1 == kWarmUp) {
            warmMode = mode;
            Settle();
            warm = Count();
            warmKiB = ResidentKiB();
        }
    }
    // The same mode as at the first count, whose panels and inputs show.
    ASSERT_TRUE(Ui().ChooseMode(warmMode));
    Settle();

    EXPECT_FALSE(GameState().IsPlaying());
    EXPECT_EQ(Count(), warm);
    EXPECT_EQ(Count().activeTimers, 0);
    EXPECT_EQ(Count().scheduled, 0U);
    // The game holds nothing: no drone, and no note but the chord of a chord-quality round,
    // which is never released and dies away on its own.
    EXPECT_FALSE(Driver().Drone());
    const auto& chord = Driver().LastChord();
    EXPECT_TRUE(std::includes(
        chord.begin(), chord.end(), Driver().HeldKeys().begin(), Driver().HeldKeys().end()));
    const long grownKiB = ResidentKiB() - warmKiB;
    RecordProperty("resident_growth_kib", std::to_string(grownKiB));
    std::printf("resident memory grew by %ld KiB over %d games (from %ld KiB)\n", grownKiB,
        kGames - kWarmUp, warmKiB);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed memory back in quarantine: the resident size tells nothing.
#else
    EXPECT_LT(grownKiB, 5 * 1024);
#endif
}

} // namespace
} // namespace Sorvane::Testing
