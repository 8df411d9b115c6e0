/*
 * Builds a new SoundFont that holds one preset of a source font and only the records that preset
 * reaches. Extraction walks the source hydra from the top down. The preset's zones are copied
 * first, and each instrument they name gets a new number from an IndexMap, in order of first use.
 * The mapped instruments are copied next, which numbers their samples the same way, and the
 * samples are copied last, so Run's call order matters. Any record index that points outside its
 * list throws Sf2Error, and terminal records and a rebuilt INFO list close the font.
 */
#include "PresetExtractor.h"

#include <algorithm>
#include <map>
#include <string>

namespace Sorvane::Tools {
namespace {

// Appended after each copied sample in smpl, and in sm24 when the source has it; each new sample
// therefore starts count + 46 points after the previous one.
constexpr std::uint32_t kSamplePadding = 46;

// The generators and modulators of zone `bag`, checked against their lists.
struct Zone
{
    // Half-open ranges: [FirstGenerator, EndGenerator) and [FirstModulator, EndModulator) index
    // the generator and modulator lists.
    std::size_t FirstGenerator = 0;
    std::size_t EndGenerator = 0;
    std::size_t FirstModulator = 0;
    std::size_t EndModulator = 0;
};

// The range comes from this bag and the next, so bag must be below bags.size() - 1, and the next
// bag may be the terminal. Equal indices give an empty zone; a range that reaches a list's
// terminal is rejected. E.g. bags[3] = {10, 2} and bags[4] = {13, 2} give generators 10..12 and no
// modulators.
Zone ZoneAt(const std::vector<Sf2Bag>& bags, std::size_t bag, std::size_t generatorCount,
    std::size_t modulatorCount)
{
    if (bag + 1 >= bags.size())
        throw Sf2Error("a zone index lies outside its bag list");
    const Sf2Bag& first = bags[bag];
    const Sf2Bag& next = bags[bag + 1];
    // The last record of each list is its terminal, which no zone owns.
    if (first.GeneratorIndex > next.GeneratorIndex || next.GeneratorIndex >= generatorCount
        || first.ModulatorIndex > next.ModulatorIndex || next.ModulatorIndex >= modulatorCount)
        throw Sf2Error("a zone's generators or modulators lie outside their lists");
    return {first.GeneratorIndex, next.GeneratorIndex, first.ModulatorIndex, next.ModulatorIndex};
}

// The bag range of record `index` of a preset or instrument list (terminal excluded).
template <typename Record>
std::pair<std::size_t, std::size_t> BagsOf(
    const std::vector<Record>& records, std::size_t index, std::size_t bagCount)
{
    // The same scheme one level up: this record's BagIndex and the next record's give a half-open
    // bag range, so the last real record reads the terminal's BagIndex. end may not reach the bag
    // list's terminal.
    if (index + 1 >= records.size())
        throw Sf2Error("an index lies outside its preset or instrument list");
    const std::size_t first = records[index].BagIndex;
    const std::size_t end = records[index + 1].BagIndex;
    if (first > end || end >= bagCount)
        throw Sf2Error("a preset's or instrument's zones lie outside the bag list");
    return {first, end};
}

// Gives each old index a new one in order of first use.
class IndexMap
{
public:
    // Returns the number already given, or gives the next one (the count mapped so far) and
    // appends old to order_. Mapping 7, 3, 7 returns 0, 1, 0 and leaves Order() = {7, 3}.
    std::uint16_t Map(std::size_t old)
    {
        const auto [it, added] = map_.try_emplace(old, static_cast<std::uint16_t>(order_.size()));
        if (added)
            order_.push_back(old);
        return it->second;
    }
    bool Has(std::size_t old) const { return map_.count(old) != 0; }
    // map::at throws std::out_of_range for an index that was never mapped, so callers test Has
    // first.
    std::uint16_t At(std::size_t old) const { return map_.at(old); }
    // Old indices listed by new index: Order()[n] is the source record that became record n.
    const std::vector<std::size_t>& Order() const { return order_; }

private:
    std::map<std::size_t, std::uint16_t> map_;
    std::vector<std::size_t> order_;
};

// Returns the Amount of the zone's first sampleID generator. A zone without one gives 0 with found
// false, so callers must test found, because 0 is also a valid sample index.
std::uint16_t SampleOfZone(const std::vector<Sf2Generator>& gens, const Zone& zone, bool& found)
{
    found = false;
    for (std::size_t g = zone.FirstGenerator; g < zone.EndGenerator; ++g) {
        if (gens[g].Operator == kGenSampleId) {
            found = true;
            return gens[g].Amount;
        }
    }
    return 0;
}

// The ROM bit is masked off, so a ROM right sample still counts; kLinkedSample and any other type
// match neither test.
bool IsRight(const Sf2Sample& sample)
{
    return (sample.SampleType & ~kRomSampleFlag) == kRightSample;
}

bool IsLeft(const Sf2Sample& sample)
{
    return (sample.SampleType & ~kRomSampleFlag) == kLeftSample;
}

// One extraction's state: the source, its hydra, the options, the font being built, and the two
// maps that tie new instrument and sample numbers to source ones. Run is meant to be called once,
// because it moves font_ out.
class Extraction
{
public:
    Extraction(const Sf2Reader& source, const ExtractOptions& options)
        : source_(source)
        , in_(source.Hydra())
        , options_(options)
    { }

    // The order is required: CopyPreset fills instruments_, CopyInstrument fills samples_, and
    // CopySamples then reads the finished sample map. Terminals go last because they close each
    // list after its real records.
    Sf2Font Run()
    {
        const std::size_t preset = FindPreset();
        CopyPreset(preset);
        for (std::size_t i = 0; i < instruments_.Order().size(); ++i)
            CopyInstrument(instruments_.Order()[i]);
        CopySamples();
        AddTerminals();
        font_.Info = Info(in_.Presets[preset]);
        return std::move(font_);
    }

private:
    // Returns the first match and skips the terminal record (p + 1 < size). If no preset matches,
    // the error text reads, for example, "the font has no preset 0:24".
    std::size_t FindPreset() const
    {
        for (std::size_t p = 0; p + 1 < in_.Presets.size(); ++p) {
            if (in_.Presets[p].Bank == options_.Bank && in_.Presets[p].Preset == options_.Preset)
                return p;
        }
        throw Sf2Error("the font has no preset " + std::to_string(options_.Bank) + ":"
            + std::to_string(options_.Preset));
    }

    void CopyPreset(std::size_t index)
    {
        Sf2Preset preset = in_.Presets[index];
        preset.Bank = options_.NewBank;
        preset.Preset = options_.NewPreset;
        // This is the only real preset in the new font, so its zones start at bag 0.
        preset.BagIndex = 0;
        out().Presets.push_back(preset);

        const auto [first, end] = BagsOf(in_.Presets, index, in_.PresetBags.size());
        for (std::size_t bag = first; bag < end; ++bag) {
            const Zone zone = ZoneAt(
                in_.PresetBags, bag, in_.PresetGenerators.size(), in_.PresetModulators.size());
            // StartZone records the output lists' current sizes, so it must run before this zone's
            // generators and modulators are appended.
            StartZone(out().PresetBags, out().PresetGenerators, out().PresetModulators);
            for (std::size_t g = zone.FirstGenerator; g < zone.EndGenerator; ++g) {
                Sf2Generator gen = in_.PresetGenerators[g];
                if (gen.Operator == kGenInstrument) {
                    // Amount + 1 >= size rejects the terminal instrument and anything past it.
                    // Kept instruments are renumbered by first use: a preset that uses source
                    // instruments 12 and then 5 writes 0 and 1.
                    if (gen.Amount + 1u >= in_.Instruments.size())
                        throw Sf2Error("a preset zone names an instrument that does not exist");
                    gen.Amount = instruments_.Map(gen.Amount);
                }
                out().PresetGenerators.push_back(gen);
            }
            out().PresetModulators.insert(out().PresetModulators.end(),
                in_.PresetModulators.begin() + static_cast<std::ptrdiff_t>(zone.FirstModulator),
                in_.PresetModulators.begin() + static_cast<std::ptrdiff_t>(zone.EndModulator));
        }
    }

    void CopyInstrument(std::size_t index)
    {
        Sf2Instrument instrument = in_.Instruments[index];
        // The output bag count taken before this instrument's zones are added, which keeps the
        // Instruments[i + 1].BagIndex rule true in the new lists.
        instrument.BagIndex = static_cast<std::uint16_t>(out().InstrumentBags.size());
        out().Instruments.push_back(instrument);

        // These count zones only. For example, three dropped right zones against two left zones
        // throw, while two and two pass.
        std::size_t leftZones = 0;
        std::size_t droppedRightZones = 0;
        const auto [first, end] = BagsOf(in_.Instruments, index, in_.InstrumentBags.size());
        for (std::size_t bag = first; bag < end; ++bag) {
            const Zone zone = ZoneAt(in_.InstrumentBags, bag, in_.InstrumentGenerators.size(),
                in_.InstrumentModulators.size());
            bool hasSample = false;
            const std::uint16_t sample = SampleOfZone(in_.InstrumentGenerators, zone, hasSample);
            // As with instruments, the terminal sample and anything past it are rejected.
            if (hasSample && sample + 1u >= in_.Samples.size())
                throw Sf2Error("an instrument zone names a sample that does not exist");
            // This is read from the source sample before the fold test, so a left zone is known to
            // be left even though its type changes later in CopySamples.
            const bool left = hasSample && IsLeft(in_.Samples[sample]);
            // Dropped zones are never passed to CopyInstrumentZone, so a right sample is never
            // mapped or copied unless a zone kept elsewhere names it.
            if (options_.FoldToLeftChannel && hasSample && IsRight(in_.Samples[sample])) {
                ++droppedRightZones;
                continue;
            }
            leftZones += left ? 1 : 0;
            // Pan is centred only for left zones, and only when folding; mono zones and unfolded
            // stereo zones keep their pan.
            CopyInstrumentZone(zone, options_.FoldToLeftChannel && left);
        }
        // Folding is only sound when every right half has a left half to stand in for it.
        if (droppedRightZones > leftZones)
            throw Sf2Error("instrument \"" + NameText(instrument.Name)
                + "\" has right-channel zones without left partners");
    }

    void CopyInstrumentZone(const Zone& zone, bool centre)
    {
        StartZone(out().InstrumentBags, out().InstrumentGenerators, out().InstrumentModulators);
        for (std::size_t g = zone.FirstGenerator; g < zone.EndGenerator; ++g) {
            Sf2Generator gen = in_.InstrumentGenerators[g];
            // Samples are numbered in the order kept zones name them, and this also fixes their
            // order in the new smpl data.
            if (gen.Operator == kGenSampleId)
                gen.Amount = samples_.Map(gen.Amount);
            if (centre && gen.Operator == kGenPan)
                gen.Amount = 0;
            out().InstrumentGenerators.push_back(gen);
        }
        out().InstrumentModulators.insert(out().InstrumentModulators.end(),
            in_.InstrumentModulators.begin() + static_cast<std::ptrdiff_t>(zone.FirstModulator),
            in_.InstrumentModulators.begin() + static_cast<std::ptrdiff_t>(zone.EndModulator));
    }

    // A bag stores where its zone begins in each list, so pushing the lists' current sizes opens a
    // zone that owns whatever is appended next.
    static void StartZone(std::vector<Sf2Bag>& bags, const std::vector<Sf2Generator>& gens,
        const std::vector<Sf2Modulator>& mods)
    {
        bags.push_back(
            {static_cast<std::uint16_t>(gens.size()), static_cast<std::uint16_t>(mods.size())});
    }

    void CopySamples()
    {
        // This walks new indices in order, so out().Samples[n] becomes new sample n.
        for (const std::size_t index : samples_.Order()) {
            Sf2Sample sample = in_.Samples[index];
            // A ROM sample's points are not in this file's smpl data, so there is nothing to copy.
            if ((sample.SampleType & kRomSampleFlag) != 0)
                throw Sf2Error("sample \"" + NameText(sample.Name) + "\" lives in a ROM");
            // End is used as exclusive (count = End - Start), so it may equal SampleCount(). Loop
            // points must lie within [Start, End] and in order.
            if (sample.Start > sample.End || sample.End > source_.SampleCount()
                || sample.StartLoop < sample.Start || sample.EndLoop > sample.End
                || sample.StartLoop > sample.EndLoop)
                throw Sf2Error("sample \"" + NameText(sample.Name) + "\" lies outside \"smpl\"");

            const std::uint32_t count = sample.End - sample.Start;
            // The new offset counts every point already written, including the padding after
            // earlier samples.
            const auto at = static_cast<std::uint32_t>(font_.Samples.size());
            const std::vector<std::int16_t> points = source_.ReadSamples(sample.Start, count);
            font_.Samples.insert(font_.Samples.end(), points.begin(), points.end());
            font_.Samples.insert(font_.Samples.end(), kSamplePadding, 0);
            // The low bytes stay in step with smpl, one per point plus the same padding, so one
            // set of offsets serves both.
            if (source_.HasSamples24()) {
                const std::vector<std::uint8_t> low = source_.ReadSamples24(sample.Start, count);
                font_.Samples24.insert(font_.Samples24.end(), low.begin(), low.end());
                font_.Samples24.insert(font_.Samples24.end(), kSamplePadding, 0);
            }

            // Each offset keeps its distance from Start. A source sample with Start 1000, End 1500
            // and loop 1100..1400, copied when 600 points are already written, becomes Start 600,
            // End 1100 and loop 700..1000.
            sample.StartLoop = at + (sample.StartLoop - sample.Start);
            sample.EndLoop = at + (sample.EndLoop - sample.Start);
            sample.Start = at;
            sample.End = at + count;
            // When folding, no right partner is ever copied, so a left sample becomes mono and its
            // link is cleared.
            if (options_.FoldToLeftChannel && IsLeft(sample)) {
                sample.SampleType = kMonoSample;
                sample.SampleLink = 0;
            } else {
                // A partner left behind cannot be pointed at; mono samples ignore the link.
                sample.SampleLink =
                    samples_.Has(sample.SampleLink) ? samples_.At(sample.SampleLink) : 0;
            }
            out().Samples.push_back(sample);
        }
    }

    // Closes each list with its terminal. The terminal preset and terminal instrument point at a
    // final bag, and that bag points at the zero generator and modulator appended right after it,
    // so every last real zone ends where a terminal begins. The terminal sample is all zero apart
    // from its name.
    void AddTerminals()
    {
        Sf2Hydra& h = out();
        h.Presets.push_back(
            {MakeName("EOP"), 0, 0, static_cast<std::uint16_t>(h.PresetBags.size()), 0, 0, 0});
        StartZone(h.PresetBags, h.PresetGenerators, h.PresetModulators);
        h.PresetModulators.push_back({});
        h.PresetGenerators.push_back({});
        h.Instruments.push_back(
            {MakeName("EOI"), static_cast<std::uint16_t>(h.InstrumentBags.size())});
        StartZone(h.InstrumentBags, h.InstrumentGenerators, h.InstrumentModulators);
        h.InstrumentModulators.push_back({});
        h.InstrumentGenerators.push_back({});
        Sf2Sample end;
        end.Name = MakeName("EOS");
        h.Samples.push_back(end);
    }

    // INFO text items end in a zero and have an even size.
    static std::string Text(const std::string& text)
    {
        // A 4-character text gets two zeros (6 bytes); a 7-character text such as "EMU8000" gets
        // one (8 bytes).
        std::string data = text + '\0';
        if (data.size() % 2 != 0)
            data += '\0';
        return data;
    }

    // Writes ifil and isng first, taken from the source when it has them, then INAM from the
    // preset's name, then the source's other items in their order, and ISFT last. The fallback
    // ifil is four bytes, a pair of 16-bit words.
    std::vector<Sf2InfoItem> Info(const Sf2Preset& preset) const
    {
        std::vector<Sf2InfoItem> info;
        // Returns a pointer into source_.Info(), or nullptr when the id is absent; the pointer
        // stays valid as long as the source does.
        const auto find = [this](const std::string& id) -> const Sf2InfoItem* {
            const auto& items = source_.Info();
            const auto it = std::find_if(
                items.begin(), items.end(), [&](const Sf2InfoItem& i) { return i.Id == id; });
            return it == items.end() ? nullptr : &*it;
        };
        const Sf2InfoItem* version = find("ifil");
        info.push_back(version ? *version : Sf2InfoItem{"ifil", std::string("\2\0\1\0", 4)});
        const Sf2InfoItem* engine = find("isng");
        info.push_back(engine ? *engine : Sf2InfoItem{"isng", Text("EMU8000")});
        info.push_back({"INAM", Text(NameText(preset.Name))});
        // Keep the source's credits and licence; ROM references and the tool name do not apply.
        for (const Sf2InfoItem& item : source_.Info()) {
            // ifil, isng and INAM were already written, and ISFT is written last, so skipping them
            // here keeps each id from appearing twice.
            if (item.Id != "ifil" && item.Id != "isng" && item.Id != "INAM" && item.Id != "ISFT"
                && item.Id != "irom" && item.Id != "iver")
                info.push_back(item);
        }
        info.push_back({"ISFT", Text("sf2-extract")});
        return info;
    }

    Sf2Hydra& out() { return font_.Hydra; }

    const Sf2Reader& source_;
    // The source's hydra, only read, through the same reference the reader owns.
    const Sf2Hydra& in_;
    const ExtractOptions& options_;
    Sf2Font font_;
    // Source instrument index to new index; its Order drives CopyInstrument.
    IndexMap instruments_;
    // Source sample index to new index; its Order drives CopySamples, and it also remaps
    // SampleLink.
    IndexMap samples_;
};

} // namespace

Sf2Font ExtractPreset(const Sf2Reader& source, const ExtractOptions& options)
{
    // The Extraction is a temporary, so the references it holds only need to outlive this call.
    return Extraction(source, options).Run();
}

} // namespace Sorvane::Tools
