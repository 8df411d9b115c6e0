#include "EndToEndTest.h"

#include "App.h"
#include "Music.h"
#include "Platform/ProgramDirectory.h"
#include "SignalAnalysis.h"
#include "SoundServerTest.h"
#include "ViewModels/MainViewModel.h"
#include "Views/MainWindow.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <thread>

namespace Sorvane::Testing {
namespace {

using namespace std::chrono_literals;

// Puts the display's own pointer in a corner, away from where windows open: a window that
// opens under it would show its hover there (the tests' pointer events do not move it).
void ParkPointer()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        QCursor::setPos(screen->geometry().bottomLeft());
}

} // namespace

NarrowSession::NarrowSession(QSize size)
{
    window_ = std::make_unique<MainWindow>();
    viewModel_ = std::make_unique<MainViewModel>();
    window_->SetViewModel(*viewModel_);
    // Before the first show: the view takes its arrangement from its first size.
    window_->resize(size);
    window_->show();
}

NarrowSession::~NarrowSession() = default;

EndToEndTest::EndToEndTest() = default;
EndToEndTest::~EndToEndTest() = default;

void EndToEndTest::SetUp()
{
    const char* sink = std::getenv("SORVANE_AUDIO_SINK");
    if (!EndToEndEnvironment::hasDisplay || !sink || !*sink) {
        if (InContinuousIntegration())
            FAIL() << "CI must start the display and the sound server (scripts/test does)";
        GTEST_SKIP() << "Needs an X display and the sound server's null sink: run "
                        "eval \"$(scripts/start-display-server)\" and "
                        "eval \"$(scripts/start-audio-server)\" first.";
    }
    if (Listens()) {
        listener_.emplace(sink);
        ASSERT_TRUE(listener_->Ready()) << "nothing recorded from " << sink;
    }
    driver_ = std::make_unique<FluidAudioDriver>((ProgramDirectory() / "default.sf2").string());
    tracing_ = std::make_unique<TracingAudioDriver>(*driver_);
    published_.emplace(*tracing_);
    // Let the synthesiser's stream start before anything is played into it.
    std::this_thread::sleep_for(300ms);
}

void EndToEndTest::TearDown()
{
    SaveRecordingOnFailure();
    Close();
    published_.reset();
    if (driver_)
        driver_->Dispose();
    tracing_.reset();
    driver_.reset();
    listener_.reset();
}

void EndToEndTest::Open()
{
    ParkPointer();
    app_ = std::make_unique<App>(*qApp);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&app_->MainWindow()));
    ui_ = std::make_unique<Interface>(app_->MainWindow());
    watch_ = std::make_unique<GameWatch>(app_->ViewModel().Game());
    // The first paint and the panels' first settling, as a person would wait for them.
    Pass(300ms);
}

void EndToEndTest::OpenNarrow(QSize size)
{
    ParkPointer();
    narrow_ = std::make_unique<NarrowSession>(size);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&narrow_->Window()));
    ui_ = std::make_unique<Interface>(narrow_->Window());
    watch_ = std::make_unique<GameWatch>(narrow_->ViewModel().Game());
    Pass(300ms);
}

void EndToEndTest::Close()
{
    watch_.reset();
    ui_.reset();
    app_.reset();
    narrow_.reset();
    // Widgets rebuilt inside their own handlers go with deleteLater.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const Game& EndToEndTest::GameState() const
{
    return ViewModelState().Game();
}

const MainViewModel& EndToEndTest::ViewModelState() const
{
    return app_ ? app_->ViewModel() : narrow_->ViewModel();
}

void EndToEndTest::OpenFolkDatabaseDialog()
{
    (app_ ? app_->ViewModel() : narrow_->ViewModel()).OpenFoldDatabaseDialog();
}

EndToEndTest::Clock::time_point EndToEndTest::PlayAndListen()
{
    const auto pressed = Clock::now();
    EXPECT_TRUE(Ui().Play()) << "Play did not start a game";
    if (!listener_)
        return pressed;
    // The latency is taken from the moment the synthesiser was told to sound, which the driver
    // knows best; the game's first sound comes at once, or after a second in ChordQuality.
    const auto struck = [&] { return Driver().LastStruck() && *Driver().LastStruck() >= pressed; };
    EXPECT_TRUE(WaitUntil(struck, 3s)) << "nothing was played after Play";
    if (struck()) {
        EXPECT_TRUE(listener_->MeasureLatencyFrom(*Driver().LastStruck()))
            << "nothing was heard after Play";
    }
    return pressed;
}

namespace {

// The part of a note after its attack: a tenth of a second, less for a short note.
std::chrono::steady_clock::time_point AfterAttack(
    std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    return from + std::min<std::chrono::steady_clock::duration>(120ms, (to - from) / 4);
}

std::string Describe(std::chrono::steady_clock::duration duration)
{
    return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(duration).count())
        + " ms";
}

} // namespace

void EndToEndTest::ExpectKey(
    Clock::time_point from, Clock::time_point to, int key, const std::string& what)
{
    const auto sound = Sink().Between(AfterAttack(from, to), to);
    const auto heard = OffTheEventLoop([&] { return HeardKey(sound); });
    if (!heard) {
        ADD_FAILURE() << what << ": no pitch heard over " << Describe(to - from) << " (level "
                      << RmsDb(sound) << " dB); expected key " << key;
        return;
    }
    // A wrong key is a semitone off at least; the piano and a busy server move a few cents.
    EXPECT_NEAR(*heard, key, 0.35) << what;
}

void EndToEndTest::ExpectKeys(Clock::time_point from, Clock::time_point to,
    const std::vector<int>& keys, int low, const std::string& what)
{
    const auto sound = Sink().Between(AfterAttack(from, to), to);
    std::string levels;
    EXPECT_TRUE(OffTheEventLoop([&] { return KeysStandOut(sound, keys, low, 6.0, &levels); }))
        << what << ": " << levels;
}

void EndToEndTest::ExpectLength(
    const GameWatch::Shown& shown, std::chrono::milliseconds length, const std::string& what)
{
    if (!shown.to) {
        ADD_FAILURE() << what << ": still shown";
        return;
    }
    const auto lasted =
        std::chrono::duration_cast<std::chrono::milliseconds>(*shown.to - shown.from);
    // The program's timers are precise to a millisecond; the event loop they run on may be late
    // by a few tens on a busy machine.
    EXPECT_NEAR(double(lasted.count()), double(length.count()), 60.0)
        << what << " was shown for " << lasted.count() << " ms";
}

void EndToEndTest::ReachMidRound(GameMode mode, Clock::time_point started)
{
    const auto shown = [&](std::size_t count) {
        return WaitUntil([&] { return Watch().ShownSince(started).size() >= count; }, 15s);
    };
    switch (mode) {
    case GameMode::Freeplay:
        Pass(800ms);
        break;
    case GameMode::Pocketmode:
        // While a name is being spoken.
        ASSERT_TRUE(WaitUntil([&] { return !Driver().SpokenNames().empty(); }, 10s));
        Pass(150ms);
        break;
    case GameMode::Interactive:
    case GameMode::Diatonics: {
        // During the replays of a wrong answer.
        ASSERT_TRUE(WaitUntil([&] { return !Watch().Questions().empty(); }, 10s));
        const int right = Music::SegmentOf(Watch().Questions().front().degree);
        const auto answered = Clock::now();
        Ui().ClickSegment((right + 5) % 12);
        ASSERT_TRUE(WaitUntil([&] { return Watch().ShownSince(answered).size() >= 2; }, 3s));
        Pass(50ms);
        break;
    }
    case GameMode::Melody:
        // In the first note of the melody.
        ASSERT_TRUE(shown(4));
        ASSERT_TRUE(WaitUntil([&] { return Watch().ShownSince(started)[3].to.has_value(); }, 2s));
        Pass(1300ms);
        break;
    case GameMode::ChordQuality:
        ASSERT_TRUE(WaitUntil([&] { return !Watch().Chords().empty(); }, 3s));
        Pass(300ms);
        break;
    case GameMode::Cycle:
        // In the first degree of the pass.
        ASSERT_TRUE(shown(5));
        Pass(300ms);
        break;
    }
}

void EndToEndTest::SaveRecordingOnFailure()
{
    if (!listener_ || !HasFailure())
        return;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString path = listener_->Save(
        QString::fromStdString(std::string(test->test_suite_name()) + "." + test->name())
            .replace(QLatin1Char('/'), QLatin1Char('_')));
    std::printf("The sink's recording of this test: %s\n", qPrintable(path));
}

} // namespace Sorvane::Testing
