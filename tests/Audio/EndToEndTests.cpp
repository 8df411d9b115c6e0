#include "Audio/FluidAudioDriver.h"
#include "MonitorRecorder.h"
#include "Platform/ProgramDirectory.h"
#include "SignalAnalysis.h"
#include "SoundServerTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <span>
#include <thread>
#include <vector>

namespace Sorvane {
namespace {

using namespace std::chrono_literals;
using Testing::Cents;
using Testing::Fundamental;
using Testing::MonitorRecorder;
using Testing::Onset;
using Testing::RmsDb;

constexpr int kRate = MonitorRecorder::kSampleRate;

std::string InstrumentSoundFont()
{
    return (ProgramDirectory() / "default.sf2").string();
}

class EndToEndTest : public Testing::SoundServerTest
{
protected:
    void SetUp() override
    {
        SoundServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        recorder_.emplace(Sink());
        // An idle null sink hands a new recorder its first data late: wait for it before playing.
        ASSERT_TRUE(recorder_->WaitForSamples(1, 10s)) << "nothing recorded from " << Sink();
        driver_.emplace(InstrumentSoundFont());
        // Let the synthesiser's stream start before anything is played into it.
        std::this_thread::sleep_for(300ms);
    }

    // Records for a while after the action.
    std::vector<float> RecordAround(
        const std::function<void()>& action, std::chrono::milliseconds length)
    {
        const auto start = recorder_->Count();
        action();
        std::this_thread::sleep_for(length);
        return recorder_->Samples(start);
    }

    std::optional<MonitorRecorder> recorder_;
    std::optional<FluidAudioDriver> driver_;
};

TEST_F(EndToEndTest, ANoteSoundsAtItsPitch)
{
    const auto sound = RecordAround([&] { driver_->PlayNote(69); }, 1200ms);
    driver_->StopNotes();

    const auto onset = Onset(sound, -50.0, kRate);
    ASSERT_TRUE(onset) << "no sound recorded; loudest " << RmsDb(sound) << " dB";
    // Half a second from just after the attack: long enough to tell the pitch to a cent.
    const std::size_t from = *onset + kRate / 10;
    ASSERT_GE(sound.size(), from + kRate / 2);
    const auto steady = std::span<const float>(sound).subspan(from, kRate / 2);
    const double pitch = Fundamental(steady, kRate);
    // The offline test holds the synthesiser to a few cents; through a busy sound server a
    // dropout can pull the estimate by several more. A wrong key would be a hundred cents off.
    EXPECT_NEAR(Cents(pitch, 440.0), 0.0, 25.0) << pitch << " Hz";
}

TEST_F(EndToEndTest, ASpokenNameSounds)
{
    const auto before = recorder_->Samples(
        recorder_->Count() - std::min<std::size_t>(recorder_->Count(), kRate / 5));
    const auto sound = RecordAround([&] { driver_->PlaySpeechSample("5"); }, 2500ms);

    EXPECT_LT(RmsDb(before), -80.0) << "the sink was not quiet before";
    EXPECT_GT(RmsDb(sound), -40.0);
}

} // namespace
} // namespace Sorvane
