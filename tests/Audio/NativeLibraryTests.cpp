/*
 * Checks that the native-library loader reports the dynamic loader's own messages when a file or a
 * symbol is missing, and that every FluidSynth function the program binds resolves in the
 * installed library. FailureOf runs an action and turns a thrown std::runtime_error into its
 * message, so each expectation compares text rather than exception types.
 */
#include "Audio/LibFluidSynth.h"
#include "Audio/NativeLibrary.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace Sorvane {
namespace {

// Returns the message of a std::runtime_error thrown by the action, or "no failure" when it
// returns normally; any other exception type passes through to the test.
std::string FailureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no failure";
}

TEST(NativeLibraryTest, AMissingLibraryFailsWithTheLoadersMessage)
{
    EXPECT_EQ(FailureOf([] { NativeLibrary library("libfluidsynth-absent.so.3"); }),
        "libfluidsynth-absent.so.3: cannot open shared object file: No such file or directory");
}

TEST(NativeLibraryTest, AMissingFunctionFailsWithTheLoadersMessage)
{
    const NativeLibrary library(LibFluidSynth::FileName());
    // The library is opened outside the lambda, so only the symbol lookup runs inside FailureOf; a
    // failure to open the library fails the test before this line.
    const auto message = FailureOf([&] { library.Symbol("fluid_synth_absent"); });
    // Only a substring is searched, so any text around the symbol name does not matter; the whole
    // message is printed when it is missing.
    EXPECT_NE(message.find("undefined symbol: fluid_synth_absent"), std::string::npos) << message;
}

// Binds the library's real functions by their names: a misspelt name or a wrong file name shows
// here rather than at the program's start.
TEST(LibFluidSynthTest, BindsTheInstalledLibrary)
{
    fluid_settings_t* settings = LibFluidSynth::new_fluid_settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(
        LibFluidSynth::fluid_settings_setnum(settings, "synth.sample-rate", 44100.0), FLUID_OK);
    EXPECT_EQ(LibFluidSynth::fluid_settings_setint(settings, "synth.polyphony", 128), FLUID_OK);
    EXPECT_EQ(
        LibFluidSynth::fluid_settings_setstr(settings, "audio.driver", "pulseaudio"), FLUID_OK);
    fluid_synth_t* synth = LibFluidSynth::new_fluid_synth(settings);
    ASSERT_NE(synth, nullptr);
    // No SoundFont: the notes are refused, but the functions are there.
    EXPECT_EQ(LibFluidSynth::fluid_synth_noteon(synth, 0, 60, 127), FLUID_FAILED);
    EXPECT_EQ(LibFluidSynth::fluid_synth_noteoff(synth, 0, 60), FLUID_FAILED);
    // Unlike noteon and noteoff, all_notes_off succeeds even with nothing loaded.
    EXPECT_EQ(LibFluidSynth::fluid_synth_all_notes_off(synth, 5), FLUID_OK);
    // set_gain returns nothing, so calling it only proves the binding.
    LibFluidSynth::fluid_synth_set_gain(synth, 2.0F);
    EXPECT_EQ(
        LibFluidSynth::fluid_synth_sfload(synth, "/nonexistent/default.sf2", 1), FLUID_FAILED);
    EXPECT_EQ(LibFluidSynth::fluid_synth_program_select(synth, 0, 1, 0, 0), FLUID_FAILED);
    LibFluidSynth::delete_fluid_synth(synth);
    LibFluidSynth::delete_fluid_settings(settings);
}

} // namespace
} // namespace Sorvane
