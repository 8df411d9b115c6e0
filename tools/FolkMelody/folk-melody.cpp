// Writes folk melody files from our text transcriptions.
//
//   folk-melody <transcription.txt> <melody.mf> [<transcription.txt> <melody.mf>...]

#include "FolkMelody.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

// Converts each transcription and output pair named on the command line: it reads the whole text
// file, parses it with ParseFolkNotation, encodes it with EncodeFolkMelody and writes the bytes
// over the output file. It exits with 2 when no arguments are given or their count is odd. It
// exits with 1 at the first pair that fails, so later pairs are never written.
int main(int argc, char** argv)
{
    using namespace Sorvane::Tools;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args.size() % 2 != 0) {
        std::cerr << "usage: folk-melody <transcription.txt> <melody.mf> [...]\n";
        return 2;
    }
    for (std::size_t i = 0; i < args.size(); i += 2) {
        try {
            std::ifstream in(args[i], std::ios::binary);
            if (!in)
                throw std::runtime_error("cannot open the file");
            const std::string text(
                (std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const std::vector<std::uint8_t> bytes = EncodeFolkMelody(ParseFolkNotation(text));
            std::ofstream out(args[i + 1], std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
            out.close();
            // The check comes after close, because write errors can first appear when the buffered
            // bytes are flushed.
            if (!out)
                throw std::runtime_error("cannot write " + args[i + 1]);
        } catch (const std::exception& e) {
            std::cerr << "folk-melody: " << args[i] << ": " << e.what() << '\n';
            return 1;
        }
    }
    return 0;
}
