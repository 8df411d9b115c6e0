/*
 * Reads a SoundFont 2 file through a seekable stream. The constructor measures the file and checks
 * the RIFF sfbk header. It then walks the top-level LIST chunks, loading INFO items and the nine
 * hydra record lists into memory but keeping only the offsets of the smpl and sm24 sample data.
 * ReadSamples and ReadSamples24 fetch points on demand by seeking through the same stream, so the
 * stream must stay open for the reader's lifetime. Every read goes through ReadBytes, which keeps
 * it within the file size.
 */
#include "Sf2Reader.h"

#include <cstring>
#include <functional>
#include <string>

namespace Sorvane::Tools {
namespace {

// RIFF stores values little-endian; going through unsigned char keeps a byte above 127 from
// sign-extending. The bytes 0x34 0x12 give 0x1234.
std::uint16_t U16(const char* p)
{
    return static_cast<std::uint16_t>(
        static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[1]) << 8);
}

// Two U16 halves, the low half first.
std::uint32_t U32(const char* p)
{
    return static_cast<std::uint32_t>(U16(p)) | static_cast<std::uint32_t>(U16(p + 2)) << 16;
}

// Copies all 20 bytes as stored, padding included; NameText trims them later.
Sf2Name NameAt(const char* p)
{
    Sf2Name name;
    std::memcpy(name.data(), p, name.size());
    return name;
}

// DataOffset is the absolute file offset after the 8-byte header; Size counts neither that header
// nor any pad byte.
struct ChunkHeader
{
    std::string Id;
    std::uint64_t DataOffset = 0;
    std::uint64_t Size = 0;
};

// Parses a list of fixed-size records, which must fill the chunk exactly and end in a terminal.
template <typename Record>
std::vector<Record> ParseRecords(const std::vector<char>& bytes, std::size_t recordSize,
    const char* id, const std::function<Record(const char*)>& parse)
{
    // A 76-byte phdr with 38-byte records gives two presets, one real preset and the terminal. 75
    // bytes throw here, and 0 bytes throw below for lacking the terminal.
    if (bytes.size() % recordSize != 0)
        throw Sf2Error(std::string("\"") + id + "\" is not a whole number of records");
    if (bytes.empty())
        throw Sf2Error(std::string("\"") + id + "\" lacks its terminal record");
    std::vector<Record> records;
    records.reserve(bytes.size() / recordSize);
    for (std::size_t at = 0; at < bytes.size(); at += recordSize)
        records.push_back(parse(bytes.data() + at));
    return records;
}

Sf2Bag ParseBag(const char* p)
{
    return {U16(p), U16(p + 2)};
}

Sf2Modulator ParseModulator(const char* p)
{
    // The amount is read unsigned and then cast, so 0xFFFF becomes -1.
    return {U16(p), U16(p + 2), static_cast<std::int16_t>(U16(p + 4)), U16(p + 6), U16(p + 8)};
}

Sf2Generator ParseGenerator(const char* p)
{
    return {U16(p), U16(p + 2)};
}

} // namespace

Sf2Reader::Sf2Reader(std::istream& in)
    : in_(in)
{
    // The file size comes from seeking to the end; ReadBytes later clears the stream state and
    // seeks before each read.
    in_.seekg(0, std::ios::end);
    fileSize_ = static_cast<std::uint64_t>(in_.tellg());
    // A file shorter than 12 bytes throws in ReadBytes before the magic is compared.
    const std::vector<char> riff = ReadBytes(0, 12);
    if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "sfbk", 4) != 0)
        throw Sf2Error("not a RIFF sfbk file");
    // The size field counts from byte 8, so a size of 1000 means the RIFF ends at byte 1008.
    const std::uint64_t riffEnd = 8 + static_cast<std::uint64_t>(U32(riff.data() + 4));
    if (riffEnd > fileSize_)
        throw Sf2Error("the RIFF chunk runs past the end of the file");

    // The three lists, each a chunk of sub-chunks.
    bool seen[3] = {false, false, false};
    for (std::uint64_t at = 12; at + 8 <= riffEnd;) {
        const std::vector<char> head = ReadBytes(at, 12);
        const std::uint64_t size = U32(head.data() + 4);
        // A LIST needs at least 4 bytes for its type; lists of other types are stepped over.
        if (std::memcmp(head.data(), "LIST", 4) != 0 || size < 4 || at + 8 + size > riffEnd)
            throw Sf2Error("malformed top-level chunk");
        const std::string type(head.data() + 8, 4);
        const std::uint64_t body = at + 12;
        const std::uint64_t bodySize = size - 4;
        if (type == "INFO") {
            ReadInfo(body, bodySize);
            seen[0] = true;
        } else if (type == "sdta") {
            ReadSampleData(body, bodySize);
            seen[1] = true;
        } else if (type == "pdta") {
            ReadHydra(body, bodySize);
            seen[2] = true;
        }
        // RIFF pads an odd chunk with one byte that its size does not count, so a size of 13
        // advances 8 + 13 + 1 = 22 bytes.
        at += 8 + size + (size & 1);
    }
    // All three lists are required; their order is not checked.
    if (!seen[0] || !seen[1] || !seen[2])
        throw Sf2Error("the INFO, sdta or pdta list is missing");
}

namespace {

// The sub-chunks of a list body, checked to lie inside it.
std::vector<ChunkHeader> SubChunks(const std::function<std::vector<char>(std::uint64_t)>& head,
    std::uint64_t offset, std::uint64_t size)
{
    // The head callback reads the 8-byte header at an offset. Each sub-chunk must fit in [offset,
    // offset + size), and a pad byte is skipped as at the top level.
    std::vector<ChunkHeader> chunks;
    const std::uint64_t end = offset + size;
    for (std::uint64_t at = offset; at < end;) {
        if (at + 8 > end)
            throw Sf2Error("truncated sub-chunk header");
        const std::vector<char> bytes = head(at);
        const std::uint64_t chunkSize = U32(bytes.data() + 4);
        if (at + 8 + chunkSize > end)
            throw Sf2Error("a sub-chunk runs past the end of its list");
        chunks.push_back({std::string(bytes.data(), 4), at + 8, chunkSize});
        at += 8 + chunkSize + (chunkSize & 1);
    }
    return chunks;
}

} // namespace

void Sf2Reader::ReadInfo(std::uint64_t offset, std::uint64_t size)
{
    const auto head = [this](std::uint64_t at) { return ReadBytes(at, 8); };
    for (const ChunkHeader& chunk : SubChunks(head, offset, size)) {
        // Each item's data is kept whole, trailing zeros included; the pad byte is not.
        const std::vector<char> data = ReadBytes(chunk.DataOffset, chunk.Size);
        info_.push_back({chunk.Id, std::string(data.begin(), data.end())});
    }
}

void Sf2Reader::ReadSampleData(std::uint64_t offset, std::uint64_t size)
{
    const auto head = [this](std::uint64_t at) { return ReadBytes(at, 8); };
    std::uint64_t samples24Size = 0;
    for (const ChunkHeader& chunk : SubChunks(head, offset, size)) {
        if (chunk.Id == "smpl") {
            if (chunk.Size % 2 != 0)
                throw Sf2Error("\"smpl\" has an odd size");
            samplesOffset_ = chunk.DataOffset;
            // smpl holds 16-bit points, two bytes each.
            sampleCount_ = static_cast<std::uint32_t>(chunk.Size / 2);
        } else if (chunk.Id == "sm24") {
            samples24Offset_ = chunk.DataOffset;
            samples24Size = chunk.Size;
        }
    }
    // Zero can mean "not found" because a data offset always lies past the RIFF and LIST headers.
    if (samplesOffset_ == 0)
        throw Sf2Error("the font has no \"smpl\" chunk");
    // A 24-bit supplement of the wrong size is to be ignored, as the format says.
    if (samples24Offset_ != 0 && samples24Size != sampleCount_ + (sampleCount_ & 1))
        samples24Offset_ = 0;
}

void Sf2Reader::ReadHydra(std::uint64_t offset, std::uint64_t size)
{
    const auto head = [this](std::uint64_t at) { return ReadBytes(at, 8); };
    const std::vector<ChunkHeader> chunks = SubChunks(head, offset, size);
    const char* const order[] = {
        "phdr", "pbag", "pmod", "pgen", "inst", "ibag", "imod", "igen", "shdr"};
    // The nine lists must appear exactly in this order; the record parsing below relies on
    // lists[i] being the i-th kind.
    if (chunks.size() != 9)
        throw Sf2Error("pdta must hold exactly nine record lists");
    std::vector<std::vector<char>> lists;
    for (std::size_t i = 0; i < 9; ++i) {
        if (chunks[i].Id != order[i])
            throw Sf2Error(
                std::string("pdta: expected \"") + order[i] + "\", found \"" + chunks[i].Id + "\"");
        lists.push_back(ReadBytes(chunks[i].DataOffset, chunks[i].Size));
    }

    // The fixed record sizes are 38, 4, 10, 4, 22, 4, 10, 4 and 46 bytes; each name takes the
    // first 20 bytes of its record.
    hydra_.Presets = ParseRecords<Sf2Preset>(lists[0], 38, "phdr", [](const char* p) {
        return Sf2Preset{NameAt(p), U16(p + 20), U16(p + 22), U16(p + 24), U32(p + 26), U32(p + 30),
            U32(p + 34)};
    });
    hydra_.PresetBags = ParseRecords<Sf2Bag>(lists[1], 4, "pbag", ParseBag);
    hydra_.PresetModulators = ParseRecords<Sf2Modulator>(lists[2], 10, "pmod", ParseModulator);
    hydra_.PresetGenerators = ParseRecords<Sf2Generator>(lists[3], 4, "pgen", ParseGenerator);
    hydra_.Instruments = ParseRecords<Sf2Instrument>(lists[4], 22, "inst", [](const char* p) {
        return Sf2Instrument{NameAt(p), U16(p + 20)};
    });
    hydra_.InstrumentBags = ParseRecords<Sf2Bag>(lists[5], 4, "ibag", ParseBag);
    hydra_.InstrumentModulators = ParseRecords<Sf2Modulator>(lists[6], 10, "imod", ParseModulator);
    hydra_.InstrumentGenerators = ParseRecords<Sf2Generator>(lists[7], 4, "igen", ParseGenerator);
    // After the name come five 32-bit fields (start, end, loop start, loop end, rate), then the
    // pitch byte, the correction, the link and the type.
    hydra_.Samples = ParseRecords<Sf2Sample>(lists[8], 46, "shdr", [](const char* p) {
        return Sf2Sample{NameAt(p), U32(p + 20), U32(p + 24), U32(p + 28), U32(p + 32), U32(p + 36),
            static_cast<std::uint8_t>(p[40]), static_cast<std::int8_t>(p[41]), U16(p + 42),
            U16(p + 44)};
    });
}

std::vector<char> Sf2Reader::ReadBytes(std::uint64_t offset, std::uint64_t size) const
{
    // Written as size > fileSize_ - offset, after offset is known to be in range, so offset + size
    // cannot overflow.
    if (offset > fileSize_ || size > fileSize_ - offset)
        throw Sf2Error("read past the end of the file");
    std::vector<char> bytes(size);
    // clear() resets the eof and fail flags left by an earlier read, so the seek and read can
    // succeed.
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(offset));
    in_.read(bytes.data(), static_cast<std::streamsize>(size));
    if (!in_)
        throw Sf2Error("read failed");
    return bytes;
}

std::vector<std::int16_t> Sf2Reader::ReadSamples(std::uint32_t first, std::uint32_t count) const
{
    // The same overflow-free form, counted in points; count 0 at first == sampleCount_ is allowed.
    if (first > sampleCount_ || count > sampleCount_ - first)
        throw Sf2Error("sample points outside \"smpl\"");
    // Each point takes two bytes, so point n sits at byte offset 2n.
    const std::vector<char> bytes = ReadBytes(samplesOffset_ + 2ull * first, 2ull * count);
    std::vector<std::int16_t> points(count);
    for (std::uint32_t i = 0; i < count; ++i)
        points[i] = static_cast<std::int16_t>(U16(bytes.data() + 2 * i));
    return points;
}

std::vector<std::uint8_t> Sf2Reader::ReadSamples24(std::uint32_t first, std::uint32_t count) const
{
    if (!HasSamples24())
        return {};
    if (first > sampleCount_ || count > sampleCount_ - first)
        throw Sf2Error("sample points outside \"sm24\"");
    // sm24 holds one byte per point, so point n sits at byte offset n.
    const std::vector<char> bytes = ReadBytes(samples24Offset_ + first, count);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

Sf2Font Sf2Reader::ReadAll() const
{
    // Loads every point into memory; Samples24 is empty when the file has no usable sm24.
    return {info_, ReadSamples(0, sampleCount_), ReadSamples24(0, sampleCount_), hydra_};
}

} // namespace Sorvane::Tools
