#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace Sorvane::Testing {

// Whether this run is CI's (.ci/run sets CI=true), where a test that lacks the sound server or the
// display fails instead of being skipped.
inline bool InContinuousIntegration()
{
    const char* ci = std::getenv("CI");
    return ci && std::string_view(ci) == "true";
}

// For tests that play through a real sound server into a null sink and record its monitor.
// scripts/test starts the server (scripts/start-audio-server) and names the sink in
// SORVANE_AUDIO_SINK. Without it the tests are skipped, except in CI, where it is a failure.
class SoundServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* sink = std::getenv("SORVANE_AUDIO_SINK");
        if (sink && *sink) {
            sink_ = sink;
            return;
        }
        if (InContinuousIntegration())
            FAIL() << "CI must start the sound server and export SORVANE_AUDIO_SINK";
        GTEST_SKIP() << "No sound server to play into: run scripts/start-audio-server and export "
                        "SORVANE_AUDIO_SINK as it says to run this test.";
    }

    const std::string& Sink() const { return sink_; }

private:
    std::string sink_;
};

} // namespace Sorvane::Testing
