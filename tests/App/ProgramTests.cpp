#include "Program.h"

#include "Models/SharedAudioDriver.h"
#include "ViewModels/MainViewModel.h"
#include "Views/MainView.h"
#include "Views/MainWindow.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

// The entry makes and destroys its own QApplication, so these tests run in a program of their
// own that has none. Qt calls this from the constructor of every application object: the test
// counts the windows shown from then on, warns as a plugin might while Qt starts, tells a waiting
// driver factory, and queues what it wants done once the program's event loop runs.
namespace {

int windowsShown = 0;
std::function<void()> onEventLoop;
const char* startupWarning = nullptr;
std::promise<void>* applicationMade = nullptr;

class WindowCounter final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow())
            ++windowsShown;
        return false;
    }
};

void ApplicationMade()
{
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new WindowCounter(application));
    if (startupWarning)
        qWarning("%s", startupWarning);
    if (applicationMade)
        applicationMade->set_value();
    if (onEventLoop)
        QMetaObject::invokeMethod(application, onEventLoop, Qt::QueuedConnection);
}

} // namespace
Q_COREAPP_STARTUP_FUNCTION(ApplicationMade)

namespace Sorvane {
namespace {

using namespace std::chrono_literals;

// What happened to a driver, kept by the test: the driver itself goes with the entry.
struct DriverJournal
{
    // The factory adds from a thread of its own.
    void Add(std::string event)
    {
        const std::lock_guard lock(mutex);
        events.push_back(std::move(event));
    }

    std::mutex mutex;
    std::vector<std::string> events;
    int calls = 0;
    int callsAfterDispose = 0;
    int disposals = 0;
    std::function<std::string()> describeDisposal;
};

class JournalingDriver final : public IAudioDriver
{
public:
    explicit JournalingDriver(DriverJournal& journal)
        : journal_(journal)
    { }

    void PlayChord(const Chord&) override { Call(); }
    void ReleaseChord(const Chord&) override { Call(); }
    void PlayNote(std::int32_t) override { Call(); }
    void ReleaseNote(std::int32_t) override { Call(); }
    void StopNotes() override { Call(); }
    void StartDrone(std::int32_t, std::int32_t) override { Call(); }
    void StopDrone() override { Call(); }
    void PlaySpeechSample(std::string_view) override { Call(); }
    void Dispose() override
    {
        ++journal_.disposals;
        journal_.Add(journal_.describeDisposal());
    }

private:
    void Call()
    {
        ++journal_.calls;
        if (journal_.disposals > 0)
            ++journal_.callsAfterDispose;
    }

    DriverJournal& journal_;
};

int RunEntry(const Program::DriverFactory& factory)
{
    char name[] = "Sorvane";
    char* argv[] = {name, nullptr};
    return Program::Main(1, argv, factory);
}

MainWindow* FindMainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<MainWindow*>(widget))
            return window;
    }
    return nullptr;
}

// Where Qt's messages are written while it lives: the startup warning goes into the journal,
// every other message on as before.
class StartupWarningRecorder final
{
public:
    explicit StartupWarningRecorder(DriverJournal& journal)
    {
        journal_ = &journal;
        previous_ = qInstallMessageHandler(&Record);
    }
    StartupWarningRecorder(const StartupWarningRecorder&) = delete;
    StartupWarningRecorder& operator=(const StartupWarningRecorder&) = delete;
    ~StartupWarningRecorder()
    {
        qInstallMessageHandler(previous_);
        journal_ = nullptr;
    }

private:
    static void Record(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (startupWarning && text == QLatin1String(startupWarning))
            journal_->Add("Qt warned: " + text.toStdString());
        else
            previous_(type, context, text);
    }

    static inline DriverJournal* journal_ = nullptr;
    static inline QtMessageHandler previous_ = nullptr;
};

class ProgramTest : public ::testing::Test
{
protected:
    ~ProgramTest() override
    {
        onEventLoop = nullptr;
        startupWarning = nullptr;
        applicationMade = nullptr;
    }
};

TEST_F(ProgramTest, MakesTheDriverWhileQtStartsAndDisposesItOnceAfterTheInterfaceIsGone)
{
    DriverJournal journal;
    const IAudioDriver* made = nullptr;
    std::weak_ptr<const MainViewModel::DegreeItems> viewModelsOptions;
    journal.describeDisposal = [&] {
        return viewModelsOptions.expired() ? "disposed, the view model and its game gone"
                                           : "disposed while the view model lives";
    };
    std::promise<void> madeApplication;
    std::future<void> application = madeApplication.get_future();
    applicationMade = &madeApplication;
    startupWarning = "a warning while Qt starts";
    const StartupWarningRecorder recorder(journal);

    onEventLoop = [&] {
        MainWindow* window = FindMainWindow();
        const bool published =
            SharedAudioDriver::IsInstalled() && &SharedAudioDriver::Get() == made;
        journal.Add(window && window->isVisible() && published ? "window shown, driver published"
                                                               : "window or driver missing");
        if (!window)
            return QCoreApplication::quit();
        MainViewModel& vm = *window->View().ViewModel();
        viewModelsOptions = vm.Degrees();
        // A game that is still waiting when the window closes.
        vm.TogglePlay();
        QTimer::singleShot(300ms, window, [window] { window->close(); });
    };

    const int status = RunEntry([&] {
        // The application is being made meanwhile: this factory finishes only once it exists.
        journal.Add(application.wait_for(10s) == std::future_status::ready
                ? "driver made while Qt started"
                : "driver made alone");
        auto driver = std::make_unique<JournalingDriver>(journal);
        made = driver.get();
        return driver;
    });

    EXPECT_EQ(status, 0);
    // Qt's warning from its start is held back until the driver is there.
    EXPECT_EQ(journal.events,
        (std::vector<std::string>{"driver made while Qt started",
            "Qt warned: a warning while Qt starts", "window shown, driver published",
            "disposed, the view model and its game gone"}));
    EXPECT_EQ(journal.disposals, 1);
    EXPECT_GT(journal.calls, 0) << "the game sounded through the published driver";
    EXPECT_EQ(journal.callsAfterDispose, 0);
    EXPECT_FALSE(SharedAudioDriver::IsInstalled());
}

class ProgramFailureTest : public ProgramTest, public ::testing::WithParamInterface<const char*>
{ };

TEST_P(ProgramFailureTest, ADriverThatCannotBeMadeEndsTheProgramWithItsMessageAndNoWindow)
{
    const char* message = GetParam();
    const int windowsBefore = windowsShown;
    // Dropped with everything else Qt said while the driver was being made.
    startupWarning = "a warning while Qt starts";
    ::testing::internal::CaptureStderr();
    const int status = RunEntry(
        [message]() -> std::unique_ptr<IAudioDriver> { throw std::runtime_error(message); });
    const std::string errors = ::testing::internal::GetCapturedStderr();

    EXPECT_NE(status, 0);
    EXPECT_EQ(errors, std::string(message) + "\n");
    EXPECT_EQ(windowsShown, windowsBefore);
    EXPECT_FALSE(SharedAudioDriver::IsInstalled());
}

INSTANTIATE_TEST_SUITE_P(Messages, ProgramFailureTest,
    ::testing::Values("Failed to create LibFluidSynthaudio driver",
        "Failed to create LibFluidSynthsettings", "Failed to create LibFluidSynthsynthesizer",
        "libfluidsynth.so.3: cannot open shared object file: No such file or directory"));

TEST(ProgramLoggingTest, DropsQtDebugAndInfoAndKeepsWarnings)
{
    Program::QuietenQtLogging();
    ::testing::internal::CaptureStderr();
    qDebug("a debug line");
    qInfo("an info line");
    qWarning("a warning line");
    qCritical("a critical line");
    const std::string errors = ::testing::internal::GetCapturedStderr();
    QLoggingCategory::setFilterRules(QString());

    EXPECT_EQ(errors.find("debug"), std::string::npos);
    EXPECT_EQ(errors.find("info"), std::string::npos);
    EXPECT_NE(errors.find("a warning line"), std::string::npos);
    EXPECT_NE(errors.find("a critical line"), std::string::npos);
}

} // namespace
} // namespace Sorvane
