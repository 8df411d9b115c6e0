#pragma once

#include "Models/SharedAudioDriver.h"
#include "Platform/ManualScheduler.h"
#include "Support/RecordingAudioDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

namespace Sorvane::Testing {

// A test in virtual time with the recording driver: the manual scheduler is the current scheduler
// and the recording driver the shared one for as long as the test lives. As the base of a
// fixture, both are made before the fixture's members and outlive them, so whatever the fixture
// builds on them (a game, a view model, its views) is gone before they are.
class VirtualTimeFixture : public ::testing::Test
{
protected:
    void AdvanceMs(std::int64_t milliseconds)
    {
        scheduler.AdvanceBy(std::chrono::milliseconds(milliseconds));
    }

    ManualScheduler scheduler;
    ScopedCurrentScheduler installedScheduler{scheduler};
    RecordingAudioDriver driver;
    SharedAudioDriver::Scope installedDriver{driver};
};

} // namespace Sorvane::Testing
