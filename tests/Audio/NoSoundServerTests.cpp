#include "Audio/FluidAudioDriver.h"
#include "Platform/ProgramDirectory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace Sorvane {
namespace {

// Without a sound server the synthesiser has no output to open, and the driver is not created.
// Run in a child process pointed at a server that does not exist, whatever this machine runs.
TEST(NoSoundServerTest, CreatingTheDriverFailsForWantOfAnAudioDriver)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("PULSE_SERVER", "unix:/nonexistent/sorvane/pulse/native", 1);
            try {
                FluidAudioDriver driver((ProgramDirectory() / "default.sf2").string());
            } catch (const std::exception& error) {
                std::fprintf(stderr, "caught: %s\n", error.what());
                std::_Exit(3);
            }
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(3), "caught: Failed to create LibFluidSynthaudio driver\n");
}

} // namespace
} // namespace Sorvane
