#pragma once

#include "Sf2Font.h"

#include <cstdint>
#include <istream>
#include <stdexcept>
#include <vector>

namespace Sorvane::Tools {

// A file that is not a well-formed SoundFont 2.
class Sf2Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Reads the structure of a SoundFont 2 file: the INFO items and the synthesis records at once,
// the sample data only on request, so that taking a few samples out of a large font does not read
// all of it.
class Sf2Reader
{
public:
    // Throws Sf2Error when the RIFF structure or the record lists are malformed.
    explicit Sf2Reader(std::istream& in);

    const std::vector<Sf2InfoItem>& Info() const { return info_; }
    const Sf2Hydra& Hydra() const { return hydra_; }
    // Number of sample points in "smpl".
    std::uint32_t SampleCount() const { return sampleCount_; }
    bool HasSamples24() const { return samples24Offset_ != 0; }

    // Sample points [first, first + count) of "smpl" and of "sm24"; throws when out of range.
    std::vector<std::int16_t> ReadSamples(std::uint32_t first, std::uint32_t count) const;
    std::vector<std::uint8_t> ReadSamples24(std::uint32_t first, std::uint32_t count) const;

    Sf2Font ReadAll() const;

private:
    void ReadInfo(std::uint64_t offset, std::uint64_t size);
    void ReadSampleData(std::uint64_t offset, std::uint64_t size);
    void ReadHydra(std::uint64_t offset, std::uint64_t size);
    std::vector<char> ReadBytes(std::uint64_t offset, std::uint64_t size) const;

    std::istream& in_;
    std::uint64_t fileSize_ = 0;
    std::vector<Sf2InfoItem> info_;
    Sf2Hydra hydra_;
    std::uint64_t samplesOffset_ = 0;
    std::uint32_t sampleCount_ = 0;
    std::uint64_t samples24Offset_ = 0;
};

} // namespace Sorvane::Tools
