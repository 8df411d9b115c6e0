/*
 * Tests FluidSynth, the owner of the settings, synthesiser and audio driver, through the logging
 * fake. The tests check the exact configuration and creation sequence, the exact gain value, and
 * cleanup when any one creation fails. They also check that Dispose and the destructor together
 * release the three objects exactly once, newest first. Every test relies on the fixture resetting
 * the fake's global log and failure setting.
 */
#include "Audio/FluidSynth.h"
#include "FakeFluidSynth.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Sorvane {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Testing::FakeFluidSynth;
using ::testing::IsEmpty;
using ::testing::StartsWith;

using FluidSynthTest = Testing::FakeFluidSynthTest;

TEST_F(FluidSynthTest, ConfiguresOpensAndLoadsInOrder)
{
    // Both font paths are passed through unchanged, including the space in the second.
    FluidSynth synth("/fonts/default.sf2", "/fonts/warm pad.sf2", FakeFluidSynth::Functions());

    // The settings are filled in before the synthesiser and driver are created. The fonts are
    // loaded after the driver starts, and each is selected by the id sfload returned: 1 for
    // channel 0 and 2 for channel 5.
    EXPECT_THAT(TakeLog(),
        ElementsAre("new_fluid_settings", "fluid_settings_setstr S audio.driver pulseaudio",
            "fluid_settings_setint S audio.period-size 1024",
            "fluid_settings_setint S audio.periods 8",
            "fluid_settings_setnum S synth.sample-rate 44100",
            "fluid_settings_setint S synth.polyphony 128",
            "fluid_settings_setint S synth.reverb.active 0",
            "fluid_settings_setint S synth.chorus.active 0",
            "fluid_settings_setint S audio.realtime-prio 0", "new_fluid_synth S",
            "new_fluid_audio_driver S Y", "fluid_synth_sfload Y /fonts/default.sf2 1",
            "fluid_synth_sfload Y /fonts/warm pad.sf2 1", "fluid_synth_program_select Y 0 1 0 0",
            "fluid_synth_program_select Y 5 2 0 0", "fluid_synth_set_gain Y 2"));
}

TEST_F(FluidSynthTest, GainIsExactlyTwo)
{
    // The log prints floats rounded; make sure no nearby value slips through.
    static float gain = 0;
    // The fake's other functions stay in place; only the gain setter is swapped out.
    auto functions = FakeFluidSynth::Functions();
    // The lambda cannot capture anything, because FluidSynthFunctions takes plain callables, so it
    // writes to a static local that it may use without a capture.
    functions.fluid_synth_set_gain = [](fluid_synth_t*, float value) { gain = value; };
    FluidSynth synth("a.sf2", "b.sf2", functions);
    // Exact float equality: a gain of 2.0000001 would print as "2" in the log but fails here.
    EXPECT_EQ(gain, 2.0F);
}

// One failure scenario: which creation fails, the call the log must end its creations with, the
// expected message, and the releases that must follow.
struct FailureCase
{
    FakeFluidSynth::Failure failure;
    const char* failedCall;
    const char* message;
    std::vector<std::string> releases;

    // Names the case by its failing call in gtest's output.
    friend void PrintTo(const FailureCase& failure, std::ostream* out)
    {
        *out << failure.failedCall;
    }
};

class FluidSynthFailureTest : public FluidSynthTest,
                              public ::testing::WithParamInterface<FailureCase>
{ };

// Whatever was created before the failure is released, newest first, before the failure leaves
// the constructor; nothing after the failed step is attempted.
TEST_P(FluidSynthFailureTest, ReleasesWhatItCreatedAndFailsWithTheMessage)
{
    const auto& param = GetParam();
    // Must be set before construction, since the fake checks the failure only when an object is
    // created.
    FakeFluidSynth::FailToCreate(param.failure);
    try {
        FluidSynth synth("a.sf2", "b.sf2", FakeFluidSynth::Functions());
        FAIL() << "construction succeeded";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), param.message);
    }

    const auto log = TakeLog();
    // Searches backwards for the newest "new_" line, which is the creation that failed, since
    // nothing is attempted after it.
    const auto lastCreation = std::find_if(
        log.rbegin(), log.rend(), [](const std::string& line) { return line.starts_with("new_"); });
    ASSERT_NE(lastCreation, log.rend());
    EXPECT_THAT(*lastCreation, StartsWith(param.failedCall));
    // base() of a reverse iterator points one past its element in forward order, so this slice
    // holds exactly the lines logged after the failed creation. For the audio driver case that is
    // the synthesiser's release and then the settings' release.
    EXPECT_THAT(
        std::vector<std::string>(lastCreation.base(), log.end()), ElementsAreArray(param.releases));
}

// Settings failure releases nothing, because nothing existed yet. Each later failure releases
// everything created before it.
INSTANTIATE_TEST_SUITE_P(EachObject, FluidSynthFailureTest,
    ::testing::Values(FailureCase{FakeFluidSynth::Failure::Settings, "new_fluid_settings",
                          "Failed to create LibFluidSynthsettings", {}},
        FailureCase{FakeFluidSynth::Failure::Synthesiser, "new_fluid_synth",
            "Failed to create LibFluidSynthsynthesizer", {"delete_fluid_settings S"}},
        FailureCase{FakeFluidSynth::Failure::AudioDriver, "new_fluid_audio_driver",
            "Failed to create LibFluidSynthaudio driver",
            {"delete_fluid_synth Y", "delete_fluid_settings S"}}),
    [](const auto& info) { return std::string(info.param.failedCall); });

TEST_F(FluidSynthTest, DisposeReleasesDriverThenSynthesiserThenSettingsOnce)
{
    FluidSynth synth("a.sf2", "b.sf2", FakeFluidSynth::Functions());
    TakeLog();

    synth.Dispose();
    EXPECT_THAT(TakeLog(),
        ElementsAre(
            "delete_fluid_audio_driver D", "delete_fluid_synth Y", "delete_fluid_settings S"));

    synth.Dispose();
    // A second Dispose finds nothing left to release.
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(FluidSynthTest, DestructionReleasesWhatNobodyDisposed)
{
    {
        FluidSynth synth("a.sf2", "b.sf2", FakeFluidSynth::Functions());
        TakeLog();
    }
    EXPECT_THAT(TakeLog(),
        ElementsAre(
            "delete_fluid_audio_driver D", "delete_fluid_synth Y", "delete_fluid_settings S"));
}

// Disposing first leaves the destructor nothing to release; TakeLog inside the block discards the
// Dispose calls.
TEST_F(FluidSynthTest, DestructionAfterDisposeReleasesNothingMore)
{
    {
        FluidSynth synth("a.sf2", "b.sf2", FakeFluidSynth::Functions());
        synth.Dispose();
        TakeLog();
    }
    EXPECT_THAT(TakeLog(), IsEmpty());
}

} // namespace
} // namespace Sorvane
