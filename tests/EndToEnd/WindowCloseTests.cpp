// The program closed by its window's close button while a game runs: the process ends with
// status 0 and releases the synthesiser once, after the interface has gone. The program runs in
// a child process of this test (the same executable, started with --program), through the real
// entry and with the real synthesiser, whose release calls it counts.
#include "GameWatch.h"
#include "Interface.h"
#include "Pointer.h"
#include "SoundServerTest.h"

#include "Audio/FluidAudioDriver.h"
#include "Audio/FluidSynthFunctions.h"
#include "Models/Game.h"
#include "Platform/ProgramDirectory.h"
#include "Program.h"
#include "ViewModels/MainViewModel.h"
#include "Views/MainView.h"
#include "Views/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace std::chrono_literals;

constexpr std::string_view kProgramArgument = "--program";

// What the child counts: each release of the synthesiser's three native objects, whether the
// interface was gone by then, and the synthesiser's calls after its release.
struct Releases
{
    int audioDrivers = 0;
    int synths = 0;
    int settings = 0;
    int withApplicationAlive = 0;
    int callsAfterRelease = 0;
    bool closedMidGame = false;
};
Releases releases;
Sorvane::FluidSynthFunctions library;

void Released(int& count)
{
    ++count;
    if (QCoreApplication::instance())
        ++releases.withApplicationAlive;
}

Sorvane::FluidSynthFunctions CountingFunctions()
{
    library = Sorvane::FluidSynthFunctions::Library();
    Sorvane::FluidSynthFunctions counting = library;
    counting.delete_fluid_audio_driver = [](fluid_audio_driver_t* driver) {
        Released(releases.audioDrivers);
        library.delete_fluid_audio_driver(driver);
    };
    counting.delete_fluid_synth = [](fluid_synth_t* synth) {
        Released(releases.synths);
        library.delete_fluid_synth(synth);
    };
    counting.delete_fluid_settings = [](fluid_settings_t* settings) {
        Released(releases.settings);
        library.delete_fluid_settings(settings);
    };
    counting.fluid_synth_noteon = [](fluid_synth_t* synth, int channel, int key, int velocity) {
        if (releases.synths > 0)
            ++releases.callsAfterRelease;
        return library.fluid_synth_noteon(synth, channel, key, velocity);
    };
    counting.fluid_synth_noteoff = [](fluid_synth_t* synth, int channel, int key) {
        if (releases.synths > 0)
            ++releases.callsAfterRelease;
        return library.fluid_synth_noteoff(synth, channel, key);
    };
    return counting;
}

Sorvane::MainWindow* FindMainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Sorvane::MainWindow*>(widget))
            return window;
    }
    return nullptr;
}

// Run by the child once the program's event loop runs: an Interactive game is started with the
// pointer, and once its first question waits, the window's close button is clicked.
void CloseMidGame()
{
    using namespace Sorvane;
    using Testing::WaitUntil;
    MainWindow* window = FindMainWindow();
    if (!window)
        return QCoreApplication::quit();
    // Where the script cannot go on, the window is closed at once, so the program ends and the
    // test sees that no game ran when it closed.
    const auto ready = [&] {
        if (!QTest::qWaitForWindowExposed(window))
            return false;
        Testing::Interface ui(*window);
        const Game& game = window->View().ViewModel()->Game();
        return ui.ChooseMode(GameMode::Interactive) && ui.Play()
            && WaitUntil([&] { return game.PendingQuizDegree().has_value(); }, 10s);
    };
    auto* close = window->findChild<QAbstractButton*>(QStringLiteral("WindowCloseButton"));
    if (!ready() || !close) {
        window->close();
        return;
    }
    releases.closedMidGame = window->View().ViewModel()->Game().IsPlaying();
    Testing::Pointer::Click(*close);
}

void QueueCloseMidGame()
{
    if (QCoreApplication::arguments().contains(QString::fromLatin1(kProgramArgument)))
        QTimer::singleShot(0, QCoreApplication::instance(), &CloseMidGame);
}

int RunProgram(int argc, char** argv)
{
    const Sorvane::FluidSynthFunctions functions = CountingFunctions();
    const int status = Sorvane::Program::Main(argc, argv, [&functions] {
        return std::make_unique<Sorvane::FluidAudioDriver>(
            (Sorvane::ProgramDirectory() / "default.sf2").string(), functions);
    });
    std::printf("closed_mid_game=%d audio_drivers=%d synths=%d settings=%d "
                "with_application_alive=%d calls_after_release=%d\n",
        releases.closedMidGame ? 1 : 0, releases.audioDrivers, releases.synths, releases.settings,
        releases.withApplicationAlive, releases.callsAfterRelease);
    std::fflush(stdout);
    return status;
}

TEST(ProgramWindow, ClosedMidGameEndsWithStatusZeroAndReleasesTheSynthesiserOnceAfterTheInterface)
{
    const char* display = std::getenv("DISPLAY");
    const char* sink = std::getenv("SORVANE_AUDIO_SINK");
    if (!display || !*display || !sink || !*sink) {
        if (Sorvane::Testing::InContinuousIntegration())
            FAIL() << "CI must start the display and the sound server (scripts/test does)";
        GTEST_SKIP() << "Needs an X display and the sound server's null sink.";
    }
    const std::string command = "QT_QPA_PLATFORM=xcb /proc/" + std::to_string(getpid()) + "/exe "
        + std::string(kProgramArgument) + " 2>/dev/null";
    FILE* child = popen(command.c_str(), "r");
    ASSERT_NE(child, nullptr);
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, child))
        output += buffer;
    const int status = pclose(child);

    ASSERT_TRUE(WIFEXITED(status)) << "the program did not end by itself: " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(output.find("closed_mid_game=1 "), std::string::npos)
        << "the window was not closed during a game: " << output;
    EXPECT_NE(output.find("audio_drivers=1 synths=1 settings=1 with_application_alive=0 "
                          "calls_after_release=0"),
        std::string::npos)
        << output;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(QueueCloseMidGame)

int main(int argc, char** argv)
{
    if (argc > 1 && std::string_view(argv[1]) == kProgramArgument)
        return RunProgram(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
