/*
 * Drives the real FluidAudioDriver against a real synthesiser whose output is pulled offline
 * through OfflineSynth, then judges the rendered sound with the signal analysis helpers: pitch
 * through Fundamental, loudness through RmsDb and the presence of single keys through ToneDb. The
 * fixture builds the driver in SetUp and captures the synthesiser OfflineSynth saw created last,
 * so Render advances the same instance the driver plays on. Each Render call continues from where
 * the previous one stopped, which is how the parameterised sequences let time pass between driver
 * calls: rendering discards sound but moves the synthesiser forward.
 */
#include "Audio/FluidAudioDriver.h"
#include "OfflineSynth.h"
#include "Platform/ProgramDirectory.h"
#include "SignalAnalysis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace Sorvane {
namespace {

using Testing::Cents;
using Testing::Fundamental;
using Testing::KeyFrequency;
using Testing::OfflineSynth;
using Testing::RmsDb;
using Testing::ToneDb;

constexpr int kRate = OfflineSynth::kSampleRate;

// Cuts the stretch between two times in seconds out of a rendering; for example 0.1 to 0.6 s at
// 44100 Hz is samples 4410 to 26460, a span of 22050. Both times must lie within the rendered
// length.
std::span<const float> Window(const std::vector<float>& samples, double from, double to)
{
    const auto first = static_cast<std::size_t>(from * kRate);
    const auto last = static_cast<std::size_t>(to * kRate);
    return std::span<const float>(samples).subspan(first, last - first);
}

// The real audio driver on the real synthesiser with the program's own SoundFonts (placed beside
// this test), rendered offline instead of through a sound device.
class OfflineRenderingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto directory = ProgramDirectory();
        for (const auto* font : {"default.sf2", "warm pad.sf2"})
            ASSERT_TRUE(std::filesystem::exists(directory / font))
                << font << " should be beside the test executable";
        driver_ = std::make_unique<FluidAudioDriver>(
            (directory / "default.sf2").string(), OfflineSynth::Functions());
        // Read right after the driver's constructor, since LastSynth reports whichever synthesiser
        // the functions created most recently.
        synth_ = OfflineSynth::LastSynth();
        ASSERT_NE(synth_, nullptr);
    }

    // Each call renders the next stretch after the previous one, so the synthesiser's time moves
    // only when a test renders.
    std::vector<float> Render(double seconds) { return OfflineSynth::Render(synth_, seconds); }

    IAudioDriver& Driver() { return *driver_; }

private:
    std::unique_ptr<FluidAudioDriver> driver_;
    fluid_synth_t* synth_ = nullptr;
};

TEST_F(OfflineRenderingTest, TheInstrumentSoundsA440ForKey69)
{
    Driver().PlayNote(69);
    const auto sound = Render(1.0);

    // Starting at 0.1 s leaves the note's attack out of the pitch measurement.
    const double pitch = Fundamental(Window(sound, 0.1, 0.6), kRate);
    EXPECT_NEAR(Cents(pitch, 440.0), 0.0, 3.0) << pitch << " Hz";
    EXPECT_GT(RmsDb(Window(sound, 0.1, 0.6)), -40.0);
}

TEST_F(OfflineRenderingTest, TheDroneSustainsUntilStoppedAndThenFades)
{
    Driver().StartDrone(60, 100);
    const auto sustained = Render(5.0);

    // The pad's layers are detuned against each other: its pitch is only the key's within a
    // fraction of a semitone.
    const double pitch = Fundamental(Window(sustained, 1.0, 1.5), kRate);
    EXPECT_NEAR(Cents(pitch, KeyFrequency(60)), 0.0, 30.0) << pitch << " Hz";
    const double early = RmsDb(Window(sustained, 1.0, 1.5));
    EXPECT_GT(early, -40.0);
    // Each half second from 1.5 to 5.0 s, seven windows in all with the last ending exactly at 5.0
    // s, must stay within 6 dB of the level measured at 1.0 to 1.5 s.
    for (double at = 1.5; at < 5.0; at += 0.5)
        EXPECT_GT(RmsDb(Window(sustained, at, at + 0.5)), early - 6.0) << "at " << at << " s";

    Driver().StopDrone();
    const auto released = Render(4.0);
    // The release is rendered after the 5 s already played; its last half second must be far below
    // the -40 dB the sustained pad had to exceed.
    EXPECT_LT(RmsDb(Window(released, 3.5, 4.0)), -80.0);
}

// What sounds once a sequence of operations has played out: the keys whose fundamentals must be
// heard and those that must not. Notes sound on the piano, the drone on the pad.
struct SoundingCase
{
    const char* name;
    // play drives the driver; wait(seconds) renders and discards that much sound so that time
    // passes between its calls.
    std::function<void(IAudioDriver&, const std::function<void(double)>& wait)> play;
    std::vector<int> sounding;
    std::vector<int> silent;

    friend void PrintTo(const SoundingCase& sequence, std::ostream* out) { *out << sequence.name; }
};

class OfflineSoundingTest : public OfflineRenderingTest,
                            public ::testing::WithParamInterface<SoundingCase>
{ };

// Two chords and a drone whose fundamentals stay clear of each other's lower partials.
const Chord kLowChord{48, 52, 55};
const Chord kHighChord{73, 77, 80};
constexpr int kExtraNote = 70;
constexpr int kDrone = 66;
constexpr int kOtherDrone = 62;

TEST_P(OfflineSoundingTest, SoundsWhatIsPlayingAndNothingReleased)
{
    // The wait given to each case renders and drops the sound, so only the final renders below are
    // analysed.
    GetParam().play(Driver(), [this](double seconds) { Render(seconds); });
    // Long enough for released voices to fade out completely.
    Render(1.5);
    // Only this last half second is measured, after 1.5 s in which released voices die away and
    // held ones keep sounding.
    const auto sound = Render(0.5);

    for (const int key : GetParam().sounding)
        EXPECT_GT(ToneDb(sound, KeyFrequency(key), kRate), -65.0) << "key " << key << " is silent";
    for (const int key : GetParam().silent)
        EXPECT_LT(ToneDb(sound, KeyFrequency(key), kRate), -80.0) << "key " << key << " sounds";
}

INSTANTIATE_TEST_SUITE_P(Sequences, OfflineSoundingTest,
    ::testing::Values(SoundingCase{"Chord", [](IAudioDriver& d, auto&) { d.PlayChord(kLowChord); },
                          kLowChord, {}},
        SoundingCase{"SecondChordReleasesTheFirst",
            [](IAudioDriver& d, auto& wait) {
                d.PlayChord(kLowChord);
                wait(0.5);
                d.PlayChord(kHighChord);
            },
            kHighChord, kLowChord},
        SoundingCase{"EmptyChordReleasesAll",
            [](IAudioDriver& d, auto& wait) {
                d.PlayChord(kLowChord);
                wait(0.5);
                // An empty chord releases the one that is sounding rather than being ignored.
                d.PlayChord({});
            },
            {}, kLowChord},
        SoundingCase{"NoteJoinsAChord",
            [](IAudioDriver& d, auto& wait) {
                d.PlayChord(kLowChord);
                wait(0.5);
                d.PlayNote(kExtraNote);
            },
            {48, 52, 55, kExtraNote}, {}},
        SoundingCase{"ReleasedChord",
            [](IAudioDriver& d, auto& wait) {
                d.PlayChord(kLowChord);
                wait(0.5);
                d.ReleaseChord(kLowChord);
            },
            {}, kLowChord},
        SoundingCase{"ReleasedNoteLeavesTheChord",
            [](IAudioDriver& d, auto& wait) {
                d.PlayChord(kLowChord);
                d.PlayNote(kExtraNote);
                wait(0.5);
                d.ReleaseNote(kExtraNote);
                d.ReleaseNote(kDrone); // not sounding: changes nothing
            },
            kLowChord, {kExtraNote}},
        SoundingCase{"StoppingNotesLeavesTheDrone",
            [](IAudioDriver& d, auto& wait) {
                d.StartDrone(kDrone, 100);
                d.PlayChord(kLowChord);
                wait(0.5);
                d.StopNotes();
            },
            {kDrone}, kLowChord},
        SoundingCase{"StoppingTheDroneLeavesTheNotes",
            [](IAudioDriver& d, auto& wait) {
                d.PlayChord(kLowChord);
                d.StartDrone(kDrone, 100);
                wait(0.5);
                d.StopDrone();
            },
            kLowChord, {kDrone}},
        SoundingCase{"ChordsLeaveTheDrone",
            [](IAudioDriver& d, auto& wait) {
                d.StartDrone(kDrone, 100);
                wait(0.5);
                d.PlayChord(kLowChord);
                // The chord is played and emptied with no rendering between, and the drone must
                // still sound afterwards.
                d.PlayChord({});
            },
            {kDrone}, kLowChord},
        SoundingCase{"NewDroneReplacesTheOld",
            [](IAudioDriver& d, auto& wait) {
                d.StartDrone(kDrone, 100);
                wait(0.5);
                d.StartDrone(kOtherDrone, 100);
            },
            {kOtherDrone}, {kDrone}},
        SoundingCase{"DroneAtVelocityZero", [](IAudioDriver& d, auto&) { d.StartDrone(kDrone, 0); },
            {}, {kDrone}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OfflineRenderingTest, ADroneAtVelocityZeroIsSilentThroughout)
{
    Driver().StartDrone(60, 0);
    // Stricter than the -80 dB a silent key must stay under, since nothing at all should sound
    // here.
    EXPECT_LT(RmsDb(Render(2.0)), -100.0);
}

// Kept as designed: SoundFonts that cannot be loaded are not an error, the program just plays
// nothing.
TEST(OfflineMissingSoundFontTest, ConstructionSucceedsAndNothingSounds)
{
    // Built directly rather than through the driver, so both SoundFont paths can be missing.
    FluidSynth synth(
        "/nonexistent/default.sf2", "/nonexistent/warm pad.sf2", OfflineSynth::Functions());
    // Notes go straight to the library, bypassing the driver; with no SoundFont loaded they
    // produce nothing.
    synth.Functions().fluid_synth_noteon(synth.Synth(), 0, 69, 127);
    synth.Functions().fluid_synth_noteon(synth.Synth(), 5, 60, 100);
    EXPECT_LT(RmsDb(OfflineSynth::Render(synth.Synth(), 1.0)), -100.0);
}

} // namespace
} // namespace Sorvane
