/*
 * Checks the structural rules of a parsed SoundFont's hydra and sample data and collects each
 * breach as a message. Checker reads the hydra once, and Run applies every check in turn to one
 * problem list. Sf2Problems makes a fresh Checker per font, so lists never mix.
 */
#include "Sf2Checks.h"

namespace Sorvane::Testing {
namespace {

using namespace Tools;

class Checker
{
public:
    explicit Checker(const Sf2Reader& font)
        : font_(font)
        , h_(font.Hydra())
    { }

    std::vector<std::string> Run()
    {
        // Each hydra list ends with a terminal record, which the checks below rely on by skipping
        // it or stopping one short.
        Terminal(h_.Presets.back().Name, "EOP");
        Terminal(h_.Instruments.back().Name, "EOI");
        Terminal(h_.Samples.back().Name, "EOS");
        Owners(h_.Presets, h_.PresetBags.size(), "preset");
        Owners(h_.Instruments, h_.InstrumentBags.size(), "instrument");
        Zones(h_.PresetBags, h_.PresetGenerators, h_.PresetModulators.size(), kGenInstrument,
            h_.Instruments.size() - 1, "preset");
        Zones(h_.InstrumentBags, h_.InstrumentGenerators, h_.InstrumentModulators.size(),
            kGenSampleId, h_.Samples.size() - 1, "instrument");
        for (std::size_t s = 0; s + 1 < h_.Samples.size(); ++s)
            Sample(h_.Samples[s]);
        return problems_;
    }

private:
    void Terminal(const Sf2Name& name, const std::string& expected)
    {
        if (NameText(name) != expected)
            problems_.push_back("terminal record is \"" + NameText(name) + "\", not " + expected);
    }

    template <typename Record>
    void Owners(const std::vector<Record>& records, std::size_t bagCount, const std::string& what)
    {
        // Bag indices must not decrease, and the terminal record must point at the last bag: with
        // two presets and two bags, indices 0 and 1 give 1 + 1 = 2.
        for (std::size_t i = 0; i + 1 < records.size(); ++i) {
            if (records[i].BagIndex > records[i + 1].BagIndex)
                problems_.push_back(what + " bag indices decrease at " + std::to_string(i));
        }
        if (records.front().BagIndex != 0 || records.back().BagIndex + 1u != bagCount)
            problems_.push_back(what + " bags do not cover the bag list exactly");
    }

    void Zones(const std::vector<Sf2Bag>& bags, const std::vector<Sf2Generator>& gens,
        std::size_t modCount, std::uint16_t link, std::size_t linkCount, const std::string& what)
    {
        // Zone b spans generators from its own index up to the next bag's; the terminal bag only
        // closes the last zone.
        for (std::size_t b = 0; b + 1 < bags.size(); ++b) {
            const std::size_t first = bags[b].GeneratorIndex;
            const std::size_t end = bags[b + 1].GeneratorIndex;
            if (first > end || bags[b].ModulatorIndex > bags[b + 1].ModulatorIndex) {
                problems_.push_back(what + " zone " + std::to_string(b) + " runs backwards");
                continue;
            }
            for (std::size_t g = first; g < end; ++g) {
                if (gens[g].Operator != link)
                    continue;
                // The link generator (instrument for preset zones, sample for instrument zones)
                // must end its zone and point below linkCount, which leaves out the terminal
                // record.
                if (g + 1 != end)
                    problems_.push_back(what + " zone " + std::to_string(b) + ": link not last");
                if (gens[g].Amount >= linkCount)
                    problems_.push_back(what + " zone " + std::to_string(b) + " links to "
                        + std::to_string(gens[g].Amount) + " of " + std::to_string(linkCount));
            }
        }
        // The first zone must start at 0, and the terminal bag must point at the single terminal
        // generator and modulator.
        if (bags.front().GeneratorIndex != 0 || bags.back().GeneratorIndex + 1u != gens.size()
            || bags.front().ModulatorIndex != 0 || bags.back().ModulatorIndex + 1u != modCount)
            problems_.push_back(what + " zones do not cover the generator and modulator lists");
    }

    void Sample(const Sf2Sample& s)
    {
        const std::string name = "sample \"" + NameText(s.Name) + "\"";
        if (!(s.Start <= s.StartLoop && s.StartLoop <= s.EndLoop && s.EndLoop <= s.End))
            problems_.push_back(name + ": loop outside the sample");
        // Each sample must be followed by 46 points inside the sample data, and those points must
        // all be zero; the empty check runs only when that room exists.
        if (s.End + 46ull > font_.SampleCount())
            problems_.push_back(name + ": not followed by 46 points inside smpl");
        else if (s.Start >= s.End)
            problems_.push_back(name + ": empty");
        else {
            for (const std::int16_t point : font_.ReadSamples(s.End, 46)) {
                if (point != 0) {
                    problems_.push_back(name + ": the points after it are not silent");
                    break;
                }
            }
        }
        if (s.SampleRate == 0)
            problems_.push_back(name + ": no sample rate");
        if ((s.SampleType & kRomSampleFlag) != 0)
            problems_.push_back(name + ": ROM sample");
        // A link must name a sample before the terminal one; with 3 records, links 0 and 1 pass
        // and 2 fails.
        if (s.SampleLink + 1u >= h_.Samples.size())
            problems_.push_back(name + ": linked to a sample that does not exist");
    }

    const Sf2Reader& font_;
    const Sf2Hydra& h_;
    std::vector<std::string> problems_;
};

} // namespace

std::vector<std::string> Sf2Problems(const Sf2Reader& font)
{
    return Checker(font).Run();
}

} // namespace Sorvane::Testing
