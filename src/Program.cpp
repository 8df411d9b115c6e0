#include "Program.h"

#include "App.h"
#include "Audio/FluidAudioDriver.h"
#include "Models/SharedAudioDriver.h"
#include "Platform/ProgramDirectory.h"

#include <QApplication>
#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Sorvane {
namespace {

// The driver, made by the factory on a thread of its own from construction on. Its owner waits
// for it; the destructor waits too, so no path leaves the thread running.
class DriverInTheMaking final
{
public:
    explicit DriverInTheMaking(const Program::DriverFactory& createDriver)
        : making_(std::async(std::launch::async, createDriver))
    { }

    // Waits for the driver; rethrows the factory's exception where it failed.
    std::unique_ptr<IAudioDriver> Take()
    {
        Settle();
        if (failure_)
            std::rethrow_exception(failure_);
        return std::move(driver_);
    }

    // Waits for the driver; the message of the factory's failure, or nothing when it made one.
    std::optional<std::string> Failure()
    {
        Settle();
        if (!failure_)
            return std::nullopt;
        try {
            std::rethrow_exception(failure_);
        } catch (const std::exception& failure) {
            return failure.what();
        } catch (...) {
            return std::nullopt;
        }
    }

private:
    void Settle()
    {
        if (!making_.valid())
            return;
        try {
            driver_ = making_.get();
        } catch (...) {
            failure_ = std::current_exception();
        }
    }

    std::future<std::unique_ptr<IAudioDriver>> making_;
    std::unique_ptr<IAudioDriver> driver_;
    std::exception_ptr failure_;
};

// Holds back Qt's messages while the driver is still being made, from any thread: a program
// whose driver fails writes the driver's message alone, as if Qt had never started. Release
// writes what was held, in order, through the handler installed before, and leaves Qt's messages
// to it from then on; the destructor drops what is still held.
//
// A fatal message from the thread that installed it (the application cannot start) waits for the
// driver first: a failed driver ends the process with the driver's message alone and status 1;
// otherwise the held messages and the fatal one are written and Qt ends the process as ever.
class HeldQtMessages final
{
public:
    using DriverFailure = std::function<std::optional<std::string>()>;

    explicit HeldQtMessages(DriverFailure driverFailure)
        : driverFailure_(std::move(driverFailure))
        , owner_(std::this_thread::get_id())
    {
        const std::lock_guard lock(Mutex());
        current_ = this;
        previous_ = qInstallMessageHandler(&Handle);
    }
    HeldQtMessages(const HeldQtMessages&) = delete;
    HeldQtMessages& operator=(const HeldQtMessages&) = delete;
    ~HeldQtMessages() { Uninstall(); }

    void Release()
    {
        for (const Message& message : Uninstall())
            message.WriteTo(previous_);
    }

private:
    struct Message
    {
        QtMsgType type;
        QByteArray file;
        int line;
        QByteArray function;
        QByteArray category;
        QString text;

        void WriteTo(QtMessageHandler handler) const
        {
            const QMessageLogContext context(
                file.constData(), line, function.constData(), category.constData());
            handler(type, context, text);
        }
    };

    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }

    // Stops holding; what was held.
    std::vector<Message> Uninstall()
    {
        const std::lock_guard lock(Mutex());
        if (current_ != this)
            return {};
        qInstallMessageHandler(previous_);
        current_ = nullptr;
        return std::move(held_);
    }

    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        std::unique_lock lock(Mutex());
        HeldQtMessages* self = current_;
        // A thread that had fetched this handler just before it was replaced.
        if (!self) {
            lock.unlock();
            return previous_(type, context, text);
        }
        if (type != QtFatalMsg || std::this_thread::get_id() != self->owner_) {
            self->held_.push_back(
                {type, context.file, context.line, context.function, context.category, text});
            return;
        }
        lock.unlock();
        if (const auto failure = self->driverFailure_()) {
            std::fflush(stdout);
            std::fprintf(stderr, "%s\n", failure->c_str());
            std::fflush(stderr);
            std::_Exit(1);
        }
        self->Release();
        previous_(type, context, text);
    }

    static inline HeldQtMessages* current_ = nullptr;
    static inline QtMessageHandler previous_ = nullptr;
    DriverFailure driverFailure_;
    std::thread::id owner_;
    std::vector<Message> held_;
};

} // namespace

int Program::Main(int argc, char** argv, const DriverFactory& createDriver)
{
    QuietenQtLogging();
    std::unique_ptr<IAudioDriver> driver;
    try {
        // The driver needs nothing of Qt, and takes about as long as starting Qt, registering the
        // fonts and applying the theme: it is made meanwhile, and waited for before the window.
        DriverInTheMaking making(createDriver);
        {
            HeldQtMessages held([&making] { return making.Failure(); });
            std::optional<SharedAudioDriver::Scope> published;
            QApplication application(argc, argv);
            const App::Prepared prepared = App::Prepare(application);
            driver = making.Take();
            held.Release();
            // From here on the game and the answer controls can sound.
            published.emplace(*driver);
            std::optional<App> app(std::in_place, prepared);
            application.exec();
            // The window is closed: the interface, with the game and its waiting tasks, goes
            // while the driver they may still release notes on is there.
            app.reset();
        }
        driver->Dispose();
    } catch (const std::exception& failure) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}

std::unique_ptr<IAudioDriver> Program::CreateAudioDriver()
{
    return std::make_unique<FluidAudioDriver>((ProgramDirectory() / "default.sf2").string());
}

void Program::QuietenQtLogging()
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
}

} // namespace Sorvane
