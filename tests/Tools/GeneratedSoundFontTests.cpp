/*
 * Checks each built SoundFont beside the test binary in two ways. One test checks its structure
 * through Sf2Reader and Sf2Problems. The other loads it into FluidSynth and measures a played
 * note. Both tests run once per font.
 */
#include "Sf2Checks.h"
#include "Sf2Reader.h"

#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

namespace Sorvane {
namespace {

using namespace Tools;

// The build places both fonts beside this test, as it does beside the program.
std::filesystem::path BesideTest(const std::string& name)
{
    // /proc/self/exe resolves to the running binary, so this works only where that link exists, as
    // on Linux.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

struct FontCase
{
    const char* File;
    const char* PresetName;
};

// Lets gtest print a case by its file name.
void PrintTo(const FontCase& font, std::ostream* out)
{
    *out << font.File;
}

class GeneratedSoundFont : public ::testing::TestWithParam<FontCase>
{ };

TEST_P(GeneratedSoundFont, IsSmallSoundAndHoldsOnePresetAtBankZeroPresetZero)
{
    const std::filesystem::path path = BesideTest(GetParam().File);
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    EXPECT_LT(std::filesystem::file_size(path), 5u * 1024 * 1024);

    std::ifstream in(path, std::ios::binary);
    const Sf2Reader font(in);
    const std::vector<std::string> problems = Testing::Sf2Problems(font);
    EXPECT_TRUE(problems.empty()) << problems.front();
    const Sf2Hydra& h = font.Hydra();
    // The two presets are the one real preset and the terminal record that Sf2Problems requires to
    // be EOP; two or more samples likewise include the terminal EOS.
    ASSERT_EQ(h.Presets.size(), 2u);
    EXPECT_EQ(NameText(h.Presets[0].Name), GetParam().PresetName);
    EXPECT_EQ(h.Presets[0].Bank, 0u);
    EXPECT_EQ(h.Presets[0].Preset, 0u);
    EXPECT_GE(h.Samples.size(), 2u);
    // The source's licence travels with the extract.
    const bool licensed =
        std::any_of(font.Info().begin(), font.Info().end(), [](const Sf2InfoItem& item) {
            // The licence is looked for in an ICMT info item, the SoundFont comment field.
            return item.Id == "ICMT" && item.Data.find("MIT License") != std::string::npos;
        });
    EXPECT_TRUE(licensed);
}

// The real consumer's view: FluidSynth loads the font, finds exactly preset 0:0 in it, and a
// note played through it sounds.
TEST_P(GeneratedSoundFont, LoadsAndSoundsInFluidSynth)
{
    // A null handler for every level keeps FluidSynth's log output out of the test output.
    for (int level = 0; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, nullptr, nullptr);
    const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(
        new_fluid_settings(), delete_fluid_settings);
    ASSERT_TRUE(settings);
    const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(
        new_fluid_synth(settings.get()), delete_fluid_synth);
    ASSERT_TRUE(synth);

    // The last argument has FluidSynth reset presets on load, so channel 0 picks up the font's
    // preset.
    const int id = fluid_synth_sfload(synth.get(), BesideTest(GetParam().File).c_str(), 1);
    ASSERT_NE(id, FLUID_FAILED);
    fluid_sfont_t* sfont = fluid_synth_get_sfont_by_id(synth.get(), id);
    ASSERT_NE(sfont, nullptr);
    int presets = 0;
    fluid_sfont_iteration_start(sfont);
    while (fluid_preset_t* preset = fluid_sfont_iteration_next(sfont)) {
        ++presets;
        EXPECT_EQ(fluid_preset_get_banknum(preset), 0);
        EXPECT_EQ(fluid_preset_get_num(preset), 0);
    }
    // FluidSynth's iteration does not list the terminal EOP record, so one preset here agrees with
    // the two records checked above.
    EXPECT_EQ(presets, 1);

    // Key 69 at full velocity on channel 0, then 22050 frames rendered into separate left and
    // right buffers with a stride of 1.
    ASSERT_EQ(fluid_synth_noteon(synth.get(), 0, 69, 127), FLUID_OK);
    std::vector<float> left(22050);
    std::vector<float> right(22050);
    ASSERT_EQ(fluid_synth_write_float(synth.get(), static_cast<int>(left.size()), left.data(), 0, 1,
                  right.data(), 0, 1),
        FLUID_OK);
    float peak = 0;
    for (std::size_t i = 0; i < left.size(); ++i)
        peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
    // Any point above 0.01 in either channel counts as sound.
    EXPECT_GT(peak, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Fonts, GeneratedSoundFont,
    ::testing::Values(
        FontCase{"default.sf2", "Yamaha Grand Piano"}, FontCase{"warm pad.sf2", "Warm Pad"}),
    [](const ::testing::TestParamInfo<FontCase>& info) {
        // Cases are named by index, since the file names hold a space and a dot, which test names
        // cannot.
        return info.index == 0 ? std::string("Piano") : std::string("WarmPad");
    });

} // namespace
} // namespace Sorvane
