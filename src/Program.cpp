#include "Program.h"

#include "App.h"
#include "Audio/FluidAudioDriver.h"
#include "Models/SharedAudioDriver.h"
#include "Platform/ProgramDirectory.h"

#include <QApplication>
#include <QLoggingCategory>

#include <cstdio>
#include <exception>
#include <optional>

namespace Sorvane {

int Program::Main(int argc, char** argv, const DriverFactory& createDriver)
{
    QuietenQtLogging();
    std::unique_ptr<IAudioDriver> driver;
    try {
        driver = createDriver();
        // From here on the game and the answer controls can sound.
        SharedAudioDriver::Scope published(*driver);
        {
            QApplication application(argc, argv);
            std::optional<App> app(std::in_place, application);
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
