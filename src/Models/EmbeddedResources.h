#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Sorvane {

// How the rest of the program reaches the files built into it: the spoken degree names and the
// folk melody files. Holds no state; every function may run on any thread.
class EmbeddedResources
{
public:
    EmbeddedResources() = delete;

    // The whole WAV file speaking a degree label, a view of bytes that live as long as the
    // program; none when there is no sample of the derived name (a text that is no label).
    static std::optional<std::span<const std::uint8_t>> GetSpeechSample(
        std::string_view degreeLabel);

    // The full names of the folk melody files, in store order, in a new list.
    static std::vector<std::string> GetMelodyFiles();

    // A new copy of the resource of exactly this name (case-sensitive), or none.
    static std::optional<std::vector<std::uint8_t>> GetMelodyFile(std::string_view name);

    // "Sorvane.SpeechSamples." + the label with every flat sign written "flat-", then every "#"
    // written "sharp-" + ".wav".
    static std::string SpeechSampleName(std::string_view degreeLabel);

    // Whether a resource name ends in ".mf", either letter in either case; the dot is exact.
    static bool IsMelodyFileName(std::string_view name);
};

} // namespace Sorvane
