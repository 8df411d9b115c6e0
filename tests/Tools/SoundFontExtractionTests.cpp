/*
 * Builds a small SoundFont in memory, writes it, and checks that ExtractPreset, given a bank, a
 * preset and a fold flag, yields a font holding just that preset with its instruments, samples,
 * zones, generators and modulators renumbered into the new lists. Each extraction is written and
 * parsed again, as the build does, and Sf2Problems must find nothing in the source and, in most
 * tests, in the result. Error tests cover an absent preset, a generator naming an instrument past
 * the list, and byte streams that are no SoundFont.
 */
#include "PresetExtractor.h"
#include "Sf2Checks.h"
#include "Sf2Reader.h"
#include "Sf2Writer.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Sorvane {
namespace {

using namespace Tools;

// Generator operators the reader has no named constant for here: reverb rides on Piano's global
// zone, and attenuation on Keys's global zone and as a modulator's destination.
constexpr std::uint16_t kGenReverb = 16;
constexpr std::uint16_t kGenAttenuation = 48;

// Amounts are stored unsigned, so a negative amount keeps its 16-bit two's complement pattern:
// Gen(kGenPan, -500) stores 65036.
Sf2Generator Gen(std::uint16_t op, std::int16_t amount)
{
    return {op, static_cast<std::uint16_t>(amount)};
}

// A small font with three presets, three instruments and four samples, in which the preset to
// extract is not the first, shares a sample with another instrument, has global zones,
// modulators, a stereo pair and an instrument used by two of its zones.
class SoundFontExtraction : public ::testing::Test
{
protected:
    // Builds the font and writes it into source_, which every Extract and SourcePoints call reads
    // through a reader of its own.
    SoundFontExtraction()
    {
        Sf2Font font;
        font.Info = {{"ifil", std::string("\2\0\1\0", 4)}, {"isng", std::string("EMU8000\0", 8)},
            {"INAM", std::string("Test\0\0", 6)}, {"ICOP", std::string("Us\0\0", 4)}};
        // Sample k holds the points 1000k + 1, 1000k + 2, ... so every copy can be traced.
        const std::uint32_t lengths[] = {10, 12, 12, 8};
        const std::uint16_t types[] = {kMonoSample, kLeftSample, kRightSample, kMonoSample};
        // Samples 1 and 2 are the left and right halves of one pair and name each other; the mono
        // samples link to 0.
        const std::uint16_t links[] = {0, 2, 1, 0};
        for (std::uint32_t k = 0; k < 4; ++k) {
            Sf2Sample s;
            s.Name = MakeName("s" + std::to_string(k));
            // Each sample starts where the padding of the one before ends: with these lengths the
            // starts are 0, 56, 114 and 172.
            s.Start = static_cast<std::uint32_t>(font.Samples.size());
            for (std::uint32_t i = 0; i < lengths[k]; ++i)
                font.Samples.push_back(static_cast<std::int16_t>(1000 * k + i + 1));
            // The zero points Sf2Problems expects after each sample; they lie outside Start to
            // End, so PointsOf never returns them.
            font.Samples.insert(font.Samples.end(), 46, 0);
            s.End = s.Start + lengths[k];
            // Loop points sit 2 and 7 points after Start, so the tests can check that they move
            // with the sample.
            s.StartLoop = s.Start + 2;
            s.EndLoop = s.Start + 7;
            // Rate and pitch differ per sample, so a copy can be matched to its source.
            s.SampleRate = 44100 + k;
            s.OriginalPitch = static_cast<std::uint8_t>(60 + k);
            s.SampleLink = links[k];
            s.SampleType = types[k];
            // sources_ keeps the records as written, for comparison with the extracted copies.
            sources_.push_back(s);
        }

        Sf2Hydra& h = font.Hydra;
        h.Samples = sources_;
        // Each hydra list ends with a terminal record, which Sf2Problems expects and no zone
        // refers to.
        h.Samples.push_back({MakeName("EOS")});
        // Instruments: 0 "Unused" -> s3; 1 "Keys" global + s0 + s1 + s2; 2 "Pad" -> s3, s0.
        const std::vector<std::vector<Sf2Generator>> instrumentZones = {
            {Gen(kGenSampleId, 3)},
            {Gen(kGenAttenuation, 30)},
            {Gen(kGenKeyRange, 0x4000), Gen(kGenSampleId, 0)},
            {Gen(kGenKeyRange, 0x7F41), Gen(kGenPan, -500), Gen(kGenSampleId, 1)},
            {Gen(kGenKeyRange, 0x7F41), Gen(kGenPan, 500), Gen(kGenSampleId, 2)},
            {Gen(kGenSampleId, 3)},
            {Gen(kGenSampleId, 0)},
        };
        // Index of each instrument's first zone; its zones run up to the next instrument's first,
        // so Keys owns zones 1 to 4, Pad 5 and 6, and the terminal points at 7, one past the last.
        const std::vector<std::size_t> instrumentFirstZone = {0, 1, 5, 7};
        const char* instrumentNames[] = {"Unused", "Keys", "Pad"};
        for (std::size_t i = 0; i < 3; ++i)
            h.Instruments.push_back(
                {MakeName(instrumentNames[i]), static_cast<std::uint16_t>(instrumentFirstZone[i])});
        h.Instruments.push_back({MakeName("EOI"), 7});
        for (std::size_t z = 0; z < instrumentZones.size(); ++z) {
            // A bag records where its zone's generators and modulators begin, taken before they
            // are appended; zone 2's modulator is pushed after its bag, so bag 2 starts at
            // modulator 0 and bag 3 at 1.
            h.InstrumentBags.push_back({static_cast<std::uint16_t>(h.InstrumentGenerators.size()),
                static_cast<std::uint16_t>(h.InstrumentModulators.size())});
            h.InstrumentGenerators.insert(
                h.InstrumentGenerators.end(), instrumentZones[z].begin(), instrumentZones[z].end());
            if (z == 2) // one modulator on the "Keys" zone of s0
                h.InstrumentModulators.push_back({0x0502, kGenAttenuation, 960, 0, 0});
        }
        // The terminal bag marks where the last zone's lists end; zeroed terminal generator and
        // modulator records follow.
        h.InstrumentBags.push_back({static_cast<std::uint16_t>(h.InstrumentGenerators.size()),
            static_cast<std::uint16_t>(h.InstrumentModulators.size())});
        h.InstrumentGenerators.push_back({});
        h.InstrumentModulators.push_back({});

        // Presets: 0 "Pad" 0:5 -> instrument 2; 1 "Piano" 0:0 global + two zones on
        // instrument 1; 2 "Drums" 128:0 -> instrument 0.
        const std::vector<std::vector<Sf2Generator>> presetZones = {
            {Gen(kGenInstrument, 2)},
            {Gen(kGenReverb, 200)},
            {Gen(kGenVelocityRange, 0x3F00), Gen(kGenInstrument, 1)},
            {Gen(kGenVelocityRange, 0x7F40), Gen(kGenInstrument, 1)},
            {Gen(kGenInstrument, 0)},
        };
        // Fields run name, preset, bank, first bag, then library and two more; Piano's 7, 8 and 9
        // check that those are copied. Piano owns bags 1 to 3 and Drums bag 4.
        h.Presets = {{MakeName("Pad"), 5, 0, 0, 0, 0, 0}, {MakeName("Piano"), 0, 0, 1, 7, 8, 9},
            {MakeName("Drums"), 0, 128, 4, 0, 0, 0}, {MakeName("EOP"), 0, 0, 5, 0, 0, 0}};
        for (std::size_t z = 0; z < presetZones.size(); ++z) {
            h.PresetBags.push_back({static_cast<std::uint16_t>(h.PresetGenerators.size()),
                static_cast<std::uint16_t>(h.PresetModulators.size())});
            h.PresetGenerators.insert(
                h.PresetGenerators.end(), presetZones[z].begin(), presetZones[z].end());
            if (z == 1) // one modulator on the global zone of "Piano"
                h.PresetModulators.push_back({0x0081, kGenReverb, 100, 0, 0});
        }
        h.PresetBags.push_back({static_cast<std::uint16_t>(h.PresetGenerators.size()),
            static_cast<std::uint16_t>(h.PresetModulators.size())});
        h.PresetGenerators.push_back({});
        h.PresetModulators.push_back({});

        std::ostringstream out;
        WriteSoundFont(out, font);
        // source_ holds the written font as the bytes every reader in the fixture parses.
        source_ = std::istringstream(out.str());
    }

    // Extracts, writes and parses again, as the build does.
    std::pair<std::unique_ptr<std::istringstream>, std::unique_ptr<Sf2Reader>> Extract(
        const ExtractOptions& options)
    {
        // Checks the source too, so a fault in the fixture shows up apart from one in the
        // extraction.
        const Sf2Reader source(source_);
        EXPECT_TRUE(Testing::Sf2Problems(source).empty());
        std::ostringstream out;
        WriteSoundFont(out, ExtractPreset(source, options));
        // The stream is returned together with the reader built on it, so it lives as long as that
        // reader.
        auto stream = std::make_unique<std::istringstream>(out.str());
        auto reader = std::make_unique<Sf2Reader>(*stream);
        return {std::move(stream), std::move(reader)};
    }

    // The points of a sample as stored in a font.
    static std::vector<std::int16_t> PointsOf(const Sf2Reader& font, const Sf2Sample& s)
    {
        // End is one past the last point, so End - Start is the sample's length: 10 for s0.
        return font.ReadSamples(s.Start, s.End - s.Start);
    }

    // The points sample k holds in the source font, read through a fresh reader.
    std::vector<std::int16_t> SourcePoints(std::size_t k)
    {
        const Sf2Reader source(source_);
        return PointsOf(source, sources_[k]);
    }

    std::vector<Sf2Sample> sources_;
    std::istringstream source_;
};

// Sample names without the terminal record, which is the last entry.
std::vector<std::string> Names(const std::vector<Sf2Sample>& samples)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i + 1 < samples.size(); ++i)
        names.push_back(NameText(samples[i].Name));
    return names;
}

TEST_F(SoundFontExtraction, KeepsOnlyThePresetItsInstrumentAndItsSamplesWithTheirData)
{
    // Bank 0, preset 0, no folding: Piano.
    const auto [stream, font] = Extract({0, 0, 0, 0, false});
    ASSERT_TRUE(Testing::Sf2Problems(*font).empty());
    const Sf2Hydra& h = font->Hydra();

    // One preset plus the terminal record; likewise below, one instrument plus its terminal.
    ASSERT_EQ(h.Presets.size(), 2u);
    EXPECT_EQ(NameText(h.Presets[0].Name), "Piano");
    EXPECT_EQ(h.Presets[0].Library, 7u);
    ASSERT_EQ(h.Instruments.size(), 2u);
    EXPECT_EQ(NameText(h.Instruments[0].Name), "Keys");
    // The order in which Keys's zones first use them; s3, used only by other instruments, is
    // dropped.
    EXPECT_EQ(Names(h.Samples), (std::vector<std::string>{"s0", "s1", "s2"}));

    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const Sf2Sample& s = h.Samples[k];
        EXPECT_EQ(PointsOf(*font, s), SourcePoints(k));
        // Loop points move with the sample, so their offsets from Start stay 2 and 7.
        EXPECT_EQ(s.StartLoop - s.Start, 2u);
        EXPECT_EQ(s.EndLoop - s.Start, 7u);
        EXPECT_EQ(s.SampleRate, sources_[k].SampleRate);
        EXPECT_EQ(s.OriginalPitch, sources_[k].OriginalPitch);
    }
    // The stereo pair still points at each other under their new numbers.
    EXPECT_EQ(h.Samples[1].SampleLink, 2u);
    // s1 and s2 keep indices 1 and 2 here, so the links read as they do in the source.
    EXPECT_EQ(h.Samples[2].SampleLink, 1u);
}

TEST_F(SoundFontExtraction, KeepsEveryZoneWithItsGeneratorsAndModulators)
{
    const auto [stream, font] = Extract({0, 0, 0, 0, false});
    const Sf2Hydra& h = font->Hydra();

    // Preset: global zone with its modulator, then two zones on instrument 0 (was 1).
    ASSERT_EQ(h.PresetBags.size(), 4u);
    // Reverb (0); velocity range and instrument (1, 2); velocity range and instrument (3, 4);
    // terminal (5).
    ASSERT_EQ(h.PresetGenerators.size(), 6u);
    EXPECT_EQ(h.PresetGenerators[0].Operator, kGenReverb);
    EXPECT_EQ(h.PresetGenerators[2].Operator, kGenInstrument);
    EXPECT_EQ(h.PresetGenerators[2].Amount, 0u);
    // Both zones named instrument 1, the only instrument kept, which therefore becomes 0.
    EXPECT_EQ(h.PresetGenerators[4].Amount, 0u);
    EXPECT_EQ(h.PresetGenerators[3].Amount, 0x7F40u);
    ASSERT_EQ(h.PresetModulators.size(), 2u);
    EXPECT_EQ(h.PresetModulators[0].Amount, 100);
    // The global zone's modulator takes index 0, so the next zone's list begins at 1.
    EXPECT_EQ(h.PresetBags[1].ModulatorIndex, 1u);

    // Instrument: global zone, then s0 (with its modulator), s1, s2 under new numbers.
    ASSERT_EQ(h.InstrumentBags.size(), 5u);
    EXPECT_EQ(h.InstrumentGenerators[0].Operator, kGenAttenuation);
    ASSERT_EQ(h.InstrumentModulators.size(), 2u);
    EXPECT_EQ(h.InstrumentModulators[0].Amount, 960);
    // Bag 0 is the global zone, with no modulators; s0's zone starts at modulator 0 and owns it,
    // so s1's starts at 1.
    EXPECT_EQ(h.InstrumentBags[1].ModulatorIndex, 0u);
    EXPECT_EQ(h.InstrumentBags[2].ModulatorIndex, 1u);
    std::vector<std::uint16_t> samples;
    for (const Sf2Generator& gen : h.InstrumentGenerators) {
        if (gen.Operator == kGenSampleId)
            samples.push_back(gen.Amount);
    }
    // The sample ids of the s0, s1 and s2 zones, given in the new sample list.
    EXPECT_EQ(samples, (std::vector<std::uint16_t>{0, 1, 2}));
}

TEST_F(SoundFontExtraction, RenumbersAPresetWhoseInstrumentAndSamplesAreNotTheFirst)
{
    // Bank 0, preset 5: Pad, whose instrument is the third and whose samples are s3 and s0.
    const auto [stream, font] = Extract({0, 5, 0, 0, false});
    ASSERT_TRUE(Testing::Sf2Problems(*font).empty());
    const Sf2Hydra& h = font->Hydra();

    ASSERT_EQ(h.Presets.size(), 2u);
    EXPECT_EQ(NameText(h.Presets[0].Name), "Pad");
    // The extracted preset is numbered bank 0, preset 0, whatever it was in the source.
    EXPECT_EQ(h.Presets[0].Bank, 0u);
    EXPECT_EQ(h.Presets[0].Preset, 0u);
    ASSERT_EQ(h.Instruments.size(), 2u);
    EXPECT_EQ(NameText(h.Instruments[0].Name), "Pad");
    // Samples come in the order Pad's zones use them, not in source order.
    EXPECT_EQ(Names(h.Samples), (std::vector<std::string>{"s3", "s0"}));
    EXPECT_EQ(PointsOf(*font, h.Samples[0]), SourcePoints(3));
    EXPECT_EQ(PointsOf(*font, h.Samples[1]), SourcePoints(0));

    const auto name = std::find_if(font->Info().begin(), font->Info().end(),
        [](const Sf2InfoItem& item) { return item.Id == "INAM"; });
    ASSERT_NE(name, font->Info().end());
    // INAM is replaced by the preset's name with a terminating zero, four bytes here.
    EXPECT_EQ(name->Data, std::string("Pad\0", 4));
    // The other info records stay, with ifil still first.
    EXPECT_EQ(font->Info().front().Id, "ifil");
}

TEST_F(SoundFontExtraction, FoldingKeepsTheLeftHalfOfEachPairCentred)
{
    // Piano again, with folding on: each stereo pair is reduced to its left half.
    const auto [stream, font] = Extract({0, 0, 0, 0, true});
    ASSERT_TRUE(Testing::Sf2Problems(*font).empty());
    const Sf2Hydra& h = font->Hydra();

    EXPECT_EQ(Names(h.Samples), (std::vector<std::string>{"s0", "s1"}));
    // The kept left half becomes mono, with its points unchanged.
    EXPECT_EQ(h.Samples[1].SampleType, kMonoSample);
    EXPECT_EQ(PointsOf(*font, h.Samples[1]), SourcePoints(1));
    ASSERT_EQ(h.InstrumentBags.size(), 4u); // global, s0, s1 and the terminal
    // A pan generator may stay only with amount 0, so the folded zone sounds centred.
    for (const Sf2Generator& gen : h.InstrumentGenerators)
        EXPECT_TRUE(gen.Operator != kGenPan || gen.Amount == 0);
}

TEST_F(SoundFontExtraction, RefusesAnAbsentPresetAndRecordsPointingOutside)
{
    const Sf2Reader source(source_);
    // Neither bank 0, preset 1 nor bank 1, preset 0 exists.
    EXPECT_THROW(ExtractPreset(source, {0, 1, 0, 0, false}), Sf2Error);
    EXPECT_THROW(ExtractPreset(source, {1, 0, 0, 0, false}), Sf2Error);

    // The "Drums" zone names instrument 9 of three.
    Sf2Font broken = source.ReadAll();
    // Generator 6 is the only generator of the Drums zone: its instrument.
    broken.Hydra.PresetGenerators[6].Amount = 9;
    std::ostringstream out;
    WriteSoundFont(out, broken);
    std::istringstream in(out.str());
    EXPECT_THROW(ExtractPreset(Sf2Reader(in), {128, 0, 0, 0, false}), Sf2Error);
}

TEST(Sf2Reader, RefusesWhatIsNoSoundFont)
{
    // Empty input; a RIFF of another form type; a RIFF whose stated size exceeds the four bytes
    // that follow; and a bare sfbk header.
    const std::string cases[] = {
        "", std::string("RIFF\4\0\0\0WAVE", 12), std::string("RIFF\xFF\0\0\0sfbk", 12),
        std::string("RIFF\4\0\0\0sfbk", 12), // no lists at all
    };
    for (const std::string& bytes : cases) {
        std::istringstream in(bytes);
        // The input's size in the failure message tells which case failed.
        EXPECT_THROW(Tools::Sf2Reader{in}, Tools::Sf2Error) << bytes.size();
    }
}

} // namespace
} // namespace Sorvane
