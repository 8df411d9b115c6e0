/*
 * Reaches the resources built into the program through ResourceStore: spoken degree samples found
 * by a name derived from the label, and melody files picked out by extension.
 */
#include "Models/EmbeddedResources.h"

#include "Models/ResourceStore.h"

namespace Sorvane {
namespace {

constexpr std::string_view kSpeechPrefix = "Sorvane.SpeechSamples.";
constexpr std::string_view kSpeechSuffix = ".wav";

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // is not replaced again; in "A#" the "#" at 1 becomes "sharp-" and the next search starts at
    // 7.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

std::string EmbeddedResources::SpeechSampleName(std::string_view degreeLabel)
{
    // Flat signs go first, then "#": a label of the flat sign and 3 gives
    // "Sorvane.SpeechSamples.flat-3.wav".
    const std::string part =
        ReplaceAll(ReplaceAll(std::string(degreeLabel), "\u266D", "flat-"), "#", "sharp-");
    return std::string(kSpeechPrefix) + part + std::string(kSpeechSuffix);
}

std::optional<std::span<const std::uint8_t>> EmbeddedResources::GetSpeechSample(
    std::string_view degreeLabel)
{
    return ResourceStore::Find(SpeechSampleName(degreeLabel));
}

bool EmbeddedResources::IsMelodyFileName(std::string_view name)
{
    // A name shorter than ".mf" cannot end in it.
    if (name.size() < 3)
        return false;
    const std::string_view end = name.substr(name.size() - 3);
    return end[0] == '.' && (end[1] == 'm' || end[1] == 'M') && (end[2] == 'f' || end[2] == 'F');
}

std::vector<std::string> EmbeddedResources::GetMelodyFiles()
{
    std::vector<std::string> names;
    // Names keep the store's order, and every entry is checked.
    for (const ResourceStore::Entry& entry : ResourceStore::Entries()) {
        if (IsMelodyFileName(entry.Name))
            names.emplace_back(entry.Name);
    }
    return names;
}

std::optional<std::vector<std::uint8_t>> EmbeddedResources::GetMelodyFile(std::string_view name)
{
    const auto bytes = ResourceStore::Find(name);
    if (!bytes)
        return std::nullopt;
    // The bytes are copied, so the caller owns a list it may change.
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

} // namespace Sorvane
