/*
 * Checks each embedded speech sample, one per chromatic degree label, by parsing its RIFF WAVE
 * bytes. Chunks uses the little-endian U32 and U16 readers to split the file into id, data offset
 * and size records. The parameterized test then checks the chunk order, the PCM format fields, the
 * LIST payload, the length in seconds and that the samples are loud enough to be speech.
 */
#include "Models/EmbeddedResources.h"
#include "Models/MusicTheory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Sorvane {
namespace {

// Reads four bytes as a little-endian unsigned value.
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

std::string Id(std::span<const std::uint8_t> b, std::size_t at)
{
    return std::string(reinterpret_cast<const char*>(b.data() + at), 4);
}

struct Chunk
{
    std::string Id;
    std::size_t Offset; // of the chunk's data
    std::uint32_t Size;
};

// The chunks of a RIFF WAVE file, in order; fails the test when they do not fill it exactly.
std::vector<Chunk> Chunks(std::span<const std::uint8_t> wav)
{
    std::vector<Chunk> chunks;
    if (wav.size() < 12 || Id(wav, 0) != "RIFF" || Id(wav, 8) != "WAVE") {
        ADD_FAILURE() << "no RIFF WAVE header";
        return chunks;
    }
    // The RIFF size counts everything after its own 8-byte id and size field.
    EXPECT_EQ(U32(wav, 4), wav.size() - 8) << "RIFF size";
    std::size_t at = 12;
    while (at + 8 <= wav.size()) {
        const std::uint32_t size = U32(wav, at + 4);
        chunks.push_back({Id(wav, at), at + 8, size});
        // Each chunk has an 8-byte header and an odd-sized body is followed by one pad byte, so a
        // 27-byte chunk advances 36 bytes.
        at += 8 + size + (size & 1);
    }
    EXPECT_EQ(at, wav.size()) << "chunks do not fill the file";
    return chunks;
}

class SpeechSampleFile : public ::testing::TestWithParam<std::string_view>
{ };

// What the sound library is handed: PCM, mono, 24000 Hz, 16 bits, with "fmt ", a LIST naming the
// software, and "data", in that order; speech, not silence, of a sensible length.
TEST_P(SpeechSampleFile, IsA24000HzMono16BitPcmWaveOfSpeech)
{
    const auto wav = EmbeddedResources::GetSpeechSample(GetParam());
    ASSERT_TRUE(wav);
    const std::vector<Chunk> chunks = Chunks(*wav);
    ASSERT_EQ(chunks.size(), 3u);
    ASSERT_EQ(chunks[0].Id, "fmt ");
    ASSERT_EQ(chunks[1].Id, "LIST");
    ASSERT_EQ(chunks[2].Id, "data");

    const std::size_t fmt = chunks[0].Offset;
    EXPECT_EQ(chunks[0].Size, 16u);
    EXPECT_EQ(U16(*wav, fmt), 1) << "format tag";
    EXPECT_EQ(U16(*wav, fmt + 2), 1) << "channels";
    EXPECT_EQ(U32(*wav, fmt + 4), 24000u) << "sample rate";
    // Bytes per second is 24000 samples times 2 bytes for one 16-bit channel, and block alignment
    // is those same 2 bytes.
    EXPECT_EQ(U32(*wav, fmt + 8), 48000u) << "bytes per second";
    EXPECT_EQ(U16(*wav, fmt + 12), 2) << "block alignment";
    EXPECT_EQ(U16(*wav, fmt + 14), 16) << "bits per sample";

    const std::size_t list = chunks[1].Offset;
    // 26 bytes hold "INFO", the "ISFT" id, its 4-byte size and 14 bytes of text.
    EXPECT_EQ(chunks[1].Size, 26u);
    EXPECT_EQ(Id(*wav, list), "INFO");
    EXPECT_EQ(Id(*wav, list + 4), "ISFT");
    EXPECT_EQ(U32(*wav, list + 8), 14u);

    const std::span<const std::uint8_t> data = wav->subspan(chunks[2].Offset, chunks[2].Size);
    // At 48000 bytes per second, 1 to 2.5 seconds is 48000 to 120000 data bytes.
    const double seconds = static_cast<double>(data.size()) / 48000.0;
    EXPECT_GE(seconds, 1.0);
    EXPECT_LE(seconds, 2.5);
    double peak = 0;
    double energy = 0;
    for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
        // Each signed 16-bit sample is scaled into [-1, 1).
        const double x = static_cast<std::int16_t>(U16(data, i)) / 32768.0;
        peak = std::max(peak, std::abs(x));
        energy += x * x;
    }
    EXPECT_GT(peak, 0.5);
    // The RMS divides the energy by the sample count, which is half the byte count.
    EXPECT_GT(std::sqrt(energy / (static_cast<double>(data.size()) / 2)), 0.02) << "RMS";
}

INSTANTIATE_TEST_SUITE_P(EveryDegree, SpeechSampleFile,
    ::testing::ValuesIn(MusicTheory::ChromaticDegrees),
    [](const ::testing::TestParamInfo<std::string_view>& info) {
        // Cases are named by index because gtest parameter names allow only letters, digits and
        // underscores, which the labels' "#" and UTF-8 flat would break.
        return "Semitone" + std::to_string(info.index);
    });

} // namespace
} // namespace Sorvane
