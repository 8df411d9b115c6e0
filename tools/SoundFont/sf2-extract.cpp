// Cuts one preset out of a SoundFont 2 file into a new, small font.
//
//   sf2-extract <source.sf2> <bank> <preset> <output.sf2> [--as <bank> <preset>] [--left-only]
//
// --as gives the preset a new bank and number; --left-only keeps one half of each stereo pair.

#include "PresetExtractor.h"
#include "Sf2Reader.h"
#include "Sf2Writer.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::uint16_t Number(const std::string& text)
{
    std::size_t used = 0;
    const unsigned long value = std::stoul(text, &used);
    if (used != text.size() || value > 0xFFFF)
        throw std::invalid_argument("not a bank or preset number: " + text);
    return static_cast<std::uint16_t>(value);
}

int Usage()
{
    std::cerr << "usage: sf2-extract <source.sf2> <bank> <preset> <output.sf2>"
                 " [--as <bank> <preset>] [--left-only]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace Sorvane::Tools;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 4)
        return Usage();
    try {
        ExtractOptions options;
        options.Bank = Number(args[1]);
        options.Preset = Number(args[2]);
        options.NewBank = options.Bank;
        options.NewPreset = options.Preset;
        for (std::size_t i = 4; i < args.size(); ++i) {
            if (args[i] == "--as" && i + 2 < args.size()) {
                options.NewBank = Number(args[++i]);
                options.NewPreset = Number(args[++i]);
            } else if (args[i] == "--left-only") {
                options.FoldToLeftChannel = true;
            } else {
                return Usage();
            }
        }

        std::ifstream in(args[0], std::ios::binary);
        if (!in)
            throw std::runtime_error("cannot open " + args[0]);
        const Sf2Reader source(in);
        const Sf2Font font = ExtractPreset(source, options);

        // Write beside the target and move into place, so an interrupted build leaves no
        // half-written font that looks up to date.
        const std::string temporary = args[3] + ".part";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            WriteSoundFont(out, font);
            out.close();
            if (!out)
                throw std::runtime_error("cannot write " + temporary);
        }
        if (std::rename(temporary.c_str(), args[3].c_str()) != 0)
            throw std::runtime_error("cannot move " + temporary + " to " + args[3]);
    } catch (const std::exception& e) {
        std::cerr << "sf2-extract: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
