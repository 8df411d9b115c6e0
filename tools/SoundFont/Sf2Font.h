#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The records of a SoundFont 2 file, as laid out in its "pdta" list, and the file as a whole.
// Every record list keeps its terminal record, as the file does, so indices such as
// Presets[i + 1].BagIndex work for the last real record too.
namespace Sorvane::Tools {

using Sf2Name = std::array<char, 20>;

struct Sf2Preset
{
    Sf2Name Name{};
    std::uint16_t Preset = 0;
    std::uint16_t Bank = 0;
    std::uint16_t BagIndex = 0;
    std::uint32_t Library = 0;
    std::uint32_t Genre = 0;
    std::uint32_t Morphology = 0;
};

struct Sf2Bag
{
    std::uint16_t GeneratorIndex = 0;
    std::uint16_t ModulatorIndex = 0;
};

struct Sf2Modulator
{
    std::uint16_t Source = 0;
    std::uint16_t Destination = 0;
    std::int16_t Amount = 0;
    std::uint16_t AmountSource = 0;
    std::uint16_t Transform = 0;
};

struct Sf2Generator
{
    std::uint16_t Operator = 0;
    std::uint16_t Amount = 0; // a signed value, a word or a low/high byte range, by operator
};

struct Sf2Instrument
{
    Sf2Name Name{};
    std::uint16_t BagIndex = 0;
};

struct Sf2Sample
{
    Sf2Name Name{};
    std::uint32_t Start = 0;
    std::uint32_t End = 0;
    std::uint32_t StartLoop = 0;
    std::uint32_t EndLoop = 0;
    std::uint32_t SampleRate = 0;
    std::uint8_t OriginalPitch = 0;
    std::int8_t PitchCorrection = 0;
    std::uint16_t SampleLink = 0;
    std::uint16_t SampleType = 0;
};

// Generator operators and sample types the extraction has to understand.
inline constexpr std::uint16_t kGenPan = 17;
inline constexpr std::uint16_t kGenInstrument = 41;
inline constexpr std::uint16_t kGenKeyRange = 43;
inline constexpr std::uint16_t kGenVelocityRange = 44;
inline constexpr std::uint16_t kGenSampleId = 53;

inline constexpr std::uint16_t kMonoSample = 1;
inline constexpr std::uint16_t kRightSample = 2;
inline constexpr std::uint16_t kLeftSample = 4;
inline constexpr std::uint16_t kLinkedSample = 8;
inline constexpr std::uint16_t kRomSampleFlag = 0x8000;

// The synthesis records of a font, terminal records included.
struct Sf2Hydra
{
    std::vector<Sf2Preset> Presets;
    std::vector<Sf2Bag> PresetBags;
    std::vector<Sf2Modulator> PresetModulators;
    std::vector<Sf2Generator> PresetGenerators;
    std::vector<Sf2Instrument> Instruments;
    std::vector<Sf2Bag> InstrumentBags;
    std::vector<Sf2Modulator> InstrumentModulators;
    std::vector<Sf2Generator> InstrumentGenerators;
    std::vector<Sf2Sample> Samples;
};

// One sub-chunk of the INFO list, its bytes as stored (terminating zeros included).
struct Sf2InfoItem
{
    std::string Id;
    std::string Data;
};

// A whole font in memory: what the writer takes.
struct Sf2Font
{
    std::vector<Sf2InfoItem> Info;
    std::vector<std::int16_t> Samples; // "smpl"
    std::vector<std::uint8_t> Samples24; // "sm24", empty when the font has none
    Sf2Hydra Hydra;
};

// The name as text, without the zero padding.
std::string NameText(const Sf2Name& name);
// A zero-padded record name; longer text is cut to 19 characters.
Sf2Name MakeName(const std::string& text);

} // namespace Sorvane::Tools
