/*
 * Tests FluidAudioDriver against the logging fake. Each operation case builds a driver, throws
 * away the construction calls, runs one IAudioDriver call and compares the rest of the log line by
 * line. Further tests check which SoundFont paths are loaded, that Dispose and destruction
 * together release the three objects once, and that a creation failure reaches the caller as the
 * synthesiser's own runtime_error. The fixture resets the fake before and after each test, so one
 * test's log and failure setting never leak into another.
 */
#include "Audio/FluidAudioDriver.h"
#include "FakeFluidSynth.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace Sorvane {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Testing::FakeFluidSynth;
using ::testing::IsEmpty;

using FluidAudioDriverTest = Testing::FakeFluidSynthTest;

// One row of the parameterised test: a name for gtest, the call to make, and the exact log lines
// it must produce.
struct OperationCase
{
    const char* name;
    std::function<void(IAudioDriver&)> operation;
    std::vector<std::string> calls;

    // gtest prints parameters with PrintTo, so a failure names the case instead of dumping the
    // bytes of the struct.
    friend void PrintTo(const OperationCase& operation, std::ostream* out)
    {
        *out << operation.name;
    }
};

// Combines the fake-resetting fixture with the parameter interface TEST_P needs.
class FluidAudioDriverOperationTest : public FluidAudioDriverTest,
                                      public ::testing::WithParamInterface<OperationCase>
{ };

TEST_P(FluidAudioDriverOperationTest, MakesExactlyTheseSynthesiserCalls)
{
    FluidAudioDriver driver("default.sf2", FakeFluidSynth::Functions());
    // Discards the constructor's calls, so the comparison sees only what the operation itself
    // made.
    TakeLog();

    GetParam().operation(driver);

    // ElementsAreArray checks both the order and the count, so an extra call such as a stray
    // all_notes_off fails the case.
    EXPECT_THAT(TakeLog(), ElementsAreArray(GetParam().calls));
}

// Channel 0 carries notes and chords at velocity 127, channel 5 the drone at the caller's velocity.
INSTANTIATE_TEST_SUITE_P(EachOperation, FluidAudioDriverOperationTest,
    ::testing::Values(OperationCase{"PlayChord",
                          [](IAudioDriver& d) {
                              // Playing a chord first silences channel 0, then starts each key at
                              // velocity 127.
                              d.PlayChord({60, 64, 67});
                          },
                          {"fluid_synth_all_notes_off Y 0", "fluid_synth_noteon Y 0 60 127",
                              "fluid_synth_noteon Y 0 64 127", "fluid_synth_noteon Y 0 67 127"}},
        OperationCase{"PlayChordKeepsListOrder",
            [](IAudioDriver& d) {
                // The notes start in list order, not in sorted order: 67 before 60.
                d.PlayChord({67, 60});
            },
            {"fluid_synth_all_notes_off Y 0", "fluid_synth_noteon Y 0 67 127",
                "fluid_synth_noteon Y 0 60 127"}},
        OperationCase{"PlayEmptyChord", [](IAudioDriver& d) { d.PlayChord({}); },
            {"fluid_synth_all_notes_off Y 0"}},
        OperationCase{"ReleaseChord",
            [](IAudioDriver& d) {
                // Releasing sends a noteoff per key in list order and, unlike PlayChord, makes no
                // all_notes_off call.
                d.ReleaseChord({64, 60, 67});
            },
            {"fluid_synth_noteoff Y 0 64", "fluid_synth_noteoff Y 0 60",
                "fluid_synth_noteoff Y 0 67"}},
        OperationCase{
            "PlayNote", [](IAudioDriver& d) { d.PlayNote(61); }, {"fluid_synth_noteon Y 0 61 127"}},
        OperationCase{"ReleaseNote", [](IAudioDriver& d) { d.ReleaseNote(61); },
            {"fluid_synth_noteoff Y 0 61"}},
        OperationCase{
            "StopNotes", [](IAudioDriver& d) { d.StopNotes(); }, {"fluid_synth_all_notes_off Y 0"}},
        OperationCase{"StartDrone", [](IAudioDriver& d) { d.StartDrone(62, 35); },
            {"fluid_synth_all_notes_off Y 5", "fluid_synth_noteon Y 5 62 35"}},
        OperationCase{"StartSilentDrone", [](IAudioDriver& d) { d.StartDrone(62, 0); },
            {"fluid_synth_all_notes_off Y 5", "fluid_synth_noteon Y 5 62 0"}},
        OperationCase{
            "StopDrone", [](IAudioDriver& d) { d.StopDrone(); }, {"fluid_synth_all_notes_off Y 5"}},
        OperationCase{
            "SpeechSampleOfNoDegree", [](IAudioDriver& d) { d.PlaySpeechSample("b3"); }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FluidAudioDriverTest, TheDroneSoundFontComesFromTheProgramDirectory)
{
    // The instrument path is taken as given, even empty; the drone's is formed regardless.
    FluidAudioDriver driver("", FakeFluidSynth::Functions());
    // Reads the running executable's path through Linux's /proc/self/exe, which is where the
    // drone's font is expected to sit.
    const auto programDirectory = std::filesystem::canonical("/proc/self/exe").parent_path();

    std::vector<std::string> loads;
    for (const auto& line : TakeLog())
        if (line.starts_with("fluid_synth_sfload"))
            loads.push_back(line);
    // An empty instrument path shows in the log as two spaces between "Y" and the reset flag 1.
    // The drone font is loaded second, so its id is 2.
    EXPECT_THAT(loads,
        ElementsAre("fluid_synth_sfload Y  1",
            "fluid_synth_sfload Y " + (programDirectory / "warm pad.sf2").string() + " 1"));
}

TEST_F(FluidAudioDriverTest, DisposeReleasesTheSynthesiserOnceAndDestructionNothingMore)
{
    {
        FluidAudioDriver driver("default.sf2", FakeFluidSynth::Functions());
        TakeLog();

        // Dispose is called twice on purpose: the second call must add no lines.
        driver.Dispose();
        driver.Dispose();
        EXPECT_THAT(TakeLog(),
            ElementsAre(
                "delete_fluid_audio_driver D", "delete_fluid_synth Y", "delete_fluid_settings S"));
    }
    // The closing brace has run the destructor, which must not release anything again after
    // Dispose.
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(FluidAudioDriverTest, DestructionReleasesASynthesiserNobodyDisposed)
{
    {
        FluidAudioDriver driver("default.sf2", FakeFluidSynth::Functions());
        TakeLog();
    }
    // Without Dispose, the destructor releases the driver, then the synthesiser, then the
    // settings, in the reverse of creation order.
    EXPECT_THAT(TakeLog(),
        ElementsAre(
            "delete_fluid_audio_driver D", "delete_fluid_synth Y", "delete_fluid_settings S"));
}

TEST_F(FluidAudioDriverTest, ASynthesiserFailurePassesThroughUnchanged)
{
    // Only the audio driver, the last object created, fails, so the synthesiser's constructor has
    // already done its cleanup before the error reaches FluidAudioDriver.
    FakeFluidSynth::FailToCreate(FakeFluidSynth::Failure::AudioDriver);
    try {
        FluidAudioDriver driver("default.sf2", FakeFluidSynth::Functions());
        FAIL() << "construction succeeded";
    } catch (const std::runtime_error& error) {
        // The exact message shows that FluidAudioDriver neither wraps nor rewrites the error.
        EXPECT_STREQ(error.what(), "Failed to create LibFluidSynthaudio driver");
    }
}

} // namespace
} // namespace Sorvane
