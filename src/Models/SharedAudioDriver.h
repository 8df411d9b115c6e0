#pragma once

#include "Models/IAudioDriver.h"

namespace Sorvane {

// The one audio driver of the process. The program entry owns it and installs it before the
// user interface starts; everyone else borrows it at the moment they sound something.
class SharedAudioDriver
{
public:
    SharedAudioDriver() = delete;

    // The installed driver; throws std::logic_error when none is installed.
    static IAudioDriver& Get();
    static bool IsInstalled();

    // Installs a driver for as long as it lives, restoring the previous one after.
    class Scope
    {
    public:
        explicit Scope(IAudioDriver& driver);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        IAudioDriver* previous_;
    };

private:
    static IAudioDriver*& Slot();
};

} // namespace Sorvane
