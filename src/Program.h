#pragma once

#include "Models/IAudioDriver.h"

#include <functional>
#include <memory>

namespace Sorvane {

// The process entry, and the order of everything before the first window and after the last:
// the audio driver is made while Qt starts, and published before the window is made; then the
// interface runs until its window closes, then everything of the interface is destroyed, and only
// then is the driver disposed.
class Program final
{
public:
    using DriverFactory = std::function<std::unique_ptr<IAudioDriver>()>;

    Program() = delete;

    // Runs the program with the driver the factory makes and returns the process's exit status.
    //
    // Guarantees:
    // - the factory runs on a thread of its own, once, while the QApplication is made and given
    //   its fonts and theme (App::Prepare); it must not touch the interface;
    // - the driver is in SharedAudioDriver before the window exists, and stays there for as long
    //   as the interface runs;
    // - when the factory fails, its message alone is written to standard error as a line of its
    //   own, 1 is returned, and no window is ever made. Qt's messages from before the driver was
    //   there are dropped then, and written once it is there otherwise; an application that
    //   cannot start at all still reports a failed driver this way;
    // - after the window has closed, the window, the view model, its game and every task still
    //   waiting in them are destroyed; then the driver is disposed, exactly once; 0 is returned.
    // The arguments go to QApplication unchanged; the program reads none of its own.
    static int Main(int argc, char** argv, const DriverFactory& createDriver);

    // The program's driver: the synthesiser with "default.sf2" from the executable's directory
    // (and "warm pad.sf2" beside it). Missing SoundFonts are no failure: it plays silently.
    static std::unique_ptr<IAudioDriver> CreateAudioDriver();

    // Qt's debug and info messages are dropped; warnings, criticals and fatal errors reach
    // standard error. QT_LOGGING_RULES still turns categories back on for a developer.
    static void QuietenQtLogging();
};

} // namespace Sorvane
