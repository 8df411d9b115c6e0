/*
 * Keeps the process's audio driver in a function-local static pointer. Get throws while it is
 * null. Scope swaps a driver in and puts the previous pointer back when it is destroyed, so scopes
 * nest.
 */
#include "Models/SharedAudioDriver.h"

#include <stdexcept>
#include <utility>

namespace Sorvane {

IAudioDriver*& SharedAudioDriver::Slot()
{
    static IAudioDriver* driver = nullptr;
    return driver;
}

IAudioDriver& SharedAudioDriver::Get()
{
    if (auto* driver = Slot())
        return *driver;
    throw std::logic_error("No audio driver is installed.");
}

bool SharedAudioDriver::IsInstalled()
{
    return Slot() != nullptr;
}

SharedAudioDriver::Scope::Scope(IAudioDriver& driver)
    : previous_(std::exchange(Slot(), &driver))
{ }

SharedAudioDriver::Scope::~Scope()
{
    Slot() = previous_;
}

} // namespace Sorvane
