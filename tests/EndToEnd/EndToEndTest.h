#pragma once

#include "GameWatch.h"
#include "Interface.h"
#include "Listener.h"
#include "TracingAudioDriver.h"

#include "Audio/FluidAudioDriver.h"
#include "Kit/QtScheduler.h"
#include "Models/GameMode.h"
#include "Models/SharedAudioDriver.h"
#include "Platform/Scheduler.h"

#include <gtest/gtest.h>

#include <QSize>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace Sorvane {
class App;
class Game;
class MainViewModel;
class MainWindow;
} // namespace Sorvane

namespace Sorvane::Testing {

// Whether this run has a real X display and a sound server's null sink; the main program
// decides, before the QApplication exists.
struct EndToEndEnvironment
{
    static inline bool hasDisplay = false;
};

// The program's interface in the window a narrow screen gives it: the same view model, window
// and scheduler the application makes, with the window at a width that chooses the narrow
// arrangement. (The application itself sizes its window from the screen, which here is wide.)
class NarrowSession
{
public:
    explicit NarrowSession(QSize size);
    ~NarrowSession();

    MainWindow& Window() const { return *window_; }
    MainViewModel& ViewModel() const { return *viewModel_; }

private:
    // The same order as the application's, for the same reason: the window goes first, then the
    // view model with its game, then the scheduler their waits were timed by.
    QtScheduler scheduler_;
    ScopedCurrentScheduler currentScheduler_{scheduler_};
    std::unique_ptr<MainViewModel> viewModel_;
    std::unique_ptr<MainWindow> window_;
};

// One run of the program's interface on the real display, with the program's own synthesiser
// playing into the sound server's null sink, and a recording of that sink. The synthesiser is
// the program's driver behind a decorator that only keeps what sounds (TracingAudioDriver).
// The test acts through Ui() alone; the game, the view model and the driver are there to be
// read.
class EndToEndTest : public ::testing::Test
{
protected:
    using Clock = std::chrono::steady_clock;

    EndToEndTest();
    ~EndToEndTest() override;

    void SetUp() override;
    void TearDown() override;

    // Whether to listen to the sink; the soak does not, as its recording would fill the memory
    // it measures.
    virtual bool Listens() const { return true; }

    // Opens the program's window: the application itself, or the narrow window.
    void Open();
    void OpenNarrow(QSize size = QSize(480, 900));
    // Closes the window and everything in it, as the program does when its window closes.
    void Close();

    Interface& Ui() { return *ui_; }
    const Game& GameState() const;
    const MainViewModel& ViewModelState() const;
    GameWatch& Watch() { return *watch_; }
    Listener& Sink() { return *listener_; }
    TracingAudioDriver& Driver() { return *tracing_; }

    // Presses Play in silence and takes the output latency from the first sound after it.
    // Gives the moment of the press.
    Clock::time_point PlayAndListen();

    // Expects the sink to have played the key, alone, for the sound made between the two
    // moments; the attack is left out, as it has no steady pitch yet.
    void ExpectKey(Clock::time_point from, Clock::time_point to, int key, const std::string& what);
    // Expects the keys to stand out in the octave from `low` for the sound made between the two
    // moments (KeysStandOut), the attack left out.
    void ExpectKeys(Clock::time_point from, Clock::time_point to, const std::vector<int>& keys,
        int low, const std::string& what);
    // Expects a shown stretch of the circle to have lasted about so long.
    static void ExpectLength(
        const GameWatch::Shown& shown, std::chrono::milliseconds length, const std::string& what);

    // Opens the folk database dialog. No control of the program opens it (its button shows only
    // in a folk mode that the program never enters), so this is the one place where a test runs
    // a view model's command itself: the command its button would run.
    void OpenFolkDatabaseDialog();

    // Brings a game of the mode, started at the moment, to the middle of a round, with something
    // of the game's sounding: the drone alone in Freeplay, a spoken name, the replays of a wrong
    // answer, the first melody note, the question chord, the first degree of a pass.
    void ReachMidRound(GameMode mode, Clock::time_point started);

    // Saves the recording when the test has failed, for a person to listen to.
    void SaveRecordingOnFailure();

private:
    std::optional<Listener> listener_;
    std::unique_ptr<FluidAudioDriver> driver_;
    std::unique_ptr<TracingAudioDriver> tracing_;
    std::optional<SharedAudioDriver::Scope> published_;
    std::unique_ptr<App> app_;
    std::unique_ptr<NarrowSession> narrow_;
    std::unique_ptr<Interface> ui_;
    std::unique_ptr<GameWatch> watch_;
};

} // namespace Sorvane::Testing
