/*
 * Builds a whole SoundFont 2 file in memory as little-endian RIFF chunks, then writes it in one
 * call. Bytes collects one chunk body, and Chunk and List wrap finished bodies in headers.
 * WriteSoundFont therefore builds the INFO, sdta and pdta bodies first, nests them as LIST chunks
 * inside one RIFF chunk, and only then touches the stream.
 */
#include "Sf2Writer.h"

#include <cstdint>
#include <string>

namespace Sorvane::Tools {
namespace {

// Little-endian byte sink for one chunk body.
class Bytes
{
public:
    void U8(std::uint8_t v) { data_.push_back(static_cast<char>(v)); }
    // Low byte first, so 0x1234 becomes 0x34 then 0x12.
    void U16(std::uint16_t v)
    {
        U8(static_cast<std::uint8_t>(v & 0xFF));
        U8(static_cast<std::uint8_t>(v >> 8));
    }
    void U32(std::uint32_t v)
    {
        U16(static_cast<std::uint16_t>(v & 0xFFFF));
        U16(static_cast<std::uint16_t>(v >> 16));
    }
    void Text(const std::string& text) { data_ += text; }
    void Name(const Sf2Name& name) { data_.append(name.data(), name.size()); }
    // The size field counts the body only, not the pad byte; for a 5-byte body it holds 5, and 13
    // bytes are appended, so the next chunk starts on an even offset.
    void Chunk(const std::string& id, const Bytes& body)
    {
        Text(id);
        U32(static_cast<std::uint32_t>(body.data_.size()));
        data_ += body.data_;
        if (body.data_.size() % 2 != 0)
            U8(0);
    }
    // The LIST size includes the four bytes of the type, which sit at the start of the list body.
    void List(const std::string& type, const Bytes& body)
    {
        Bytes list;
        list.Text(type);
        list.data_ += body.data_;
        Chunk("LIST", list);
    }
    const std::string& Data() const { return data_; }

private:
    std::string data_;
};

// Calls put once per record, in vector order; an empty vector still yields a chunk, with size
// zero.
template <typename Record, typename Put>
Bytes Records(const std::vector<Record>& records, Put put)
{
    Bytes out;
    for (const Record& record : records)
        put(out, record);
    return out;
}

void PutBag(Bytes& out, const Sf2Bag& bag)
{
    out.U16(bag.GeneratorIndex);
    out.U16(bag.ModulatorIndex);
}

void PutModulator(Bytes& out, const Sf2Modulator& mod)
{
    out.U16(mod.Source);
    out.U16(mod.Destination);
    // Amount is stored as its 16-bit pattern.
    out.U16(static_cast<std::uint16_t>(mod.Amount));
    out.U16(mod.AmountSource);
    out.U16(mod.Transform);
}

void PutGenerator(Bytes& out, const Sf2Generator& gen)
{
    out.U16(gen.Operator);
    out.U16(gen.Amount);
}

Bytes Hydra(const Sf2Hydra& hydra)
{
    Bytes pdta;
    // The nine chunks go out in the order the SoundFont 2 format lays out pdta: phdr, pbag, pmod,
    // pgen, inst, ibag, imod, igen, shdr.
    pdta.Chunk("phdr", Records(hydra.Presets, [](Bytes& out, const Sf2Preset& p) {
        out.Name(p.Name);
        out.U16(p.Preset);
        out.U16(p.Bank);
        out.U16(p.BagIndex);
        out.U32(p.Library);
        out.U32(p.Genre);
        out.U32(p.Morphology);
    }));
    pdta.Chunk("pbag", Records(hydra.PresetBags, PutBag));
    pdta.Chunk("pmod", Records(hydra.PresetModulators, PutModulator));
    pdta.Chunk("pgen", Records(hydra.PresetGenerators, PutGenerator));
    pdta.Chunk("inst", Records(hydra.Instruments, [](Bytes& out, const Sf2Instrument& i) {
        out.Name(i.Name);
        out.U16(i.BagIndex);
    }));
    pdta.Chunk("ibag", Records(hydra.InstrumentBags, PutBag));
    pdta.Chunk("imod", Records(hydra.InstrumentModulators, PutModulator));
    pdta.Chunk("igen", Records(hydra.InstrumentGenerators, PutGenerator));
    pdta.Chunk("shdr", Records(hydra.Samples, [](Bytes& out, const Sf2Sample& s) {
        out.Name(s.Name);
        out.U32(s.Start);
        out.U32(s.End);
        out.U32(s.StartLoop);
        out.U32(s.EndLoop);
        out.U32(s.SampleRate);
        out.U8(s.OriginalPitch);
        out.U8(static_cast<std::uint8_t>(s.PitchCorrection));
        out.U16(s.SampleLink);
        out.U16(s.SampleType);
    }));
    return pdta;
}

} // namespace

void WriteSoundFont(std::ostream& out, const Sf2Font& font)
{
    Bytes info;
    // Each item's Data is written verbatim under its own id, and Chunk pads it when its length is
    // odd.
    for (const Sf2InfoItem& item : font.Info) {
        Bytes data;
        data.Text(item.Data);
        info.Chunk(item.Id, data);
    }

    Bytes sdta;
    Bytes samples;
    for (const std::int16_t point : font.Samples)
        samples.U16(static_cast<std::uint16_t>(point));
    sdta.Chunk("smpl", samples);
    if (!font.Samples24.empty()) {
        Bytes samples24;
        for (const std::uint8_t low : font.Samples24)
            samples24.U8(low);
        // The supplement is sized as "smpl" is, rounded up to an even count.
        if (font.Samples24.size() % 2 != 0)
            samples24.U8(0);
        sdta.Chunk("sm24", samples24);
    }

    // The RIFF body is the form type "sfbk" followed by the INFO, sdta and pdta lists, in that
    // order.
    Bytes body;
    body.Text("sfbk");
    body.List("INFO", info);
    body.List("sdta", sdta);
    body.List("pdta", Hydra(font.Hydra));
    Bytes file;
    file.Chunk("RIFF", body);
    // Nothing here checks the stream state after writing, so the caller must test it.
    out.write(file.Data().data(), static_cast<std::streamsize>(file.Data().size()));
}

} // namespace Sorvane::Tools
