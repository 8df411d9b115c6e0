/*
 * Test helpers that check whether a recording holds a degree's spoken name. SpokenName walks the
 * RIFF chunks of the embedded WAV file, turns its 16-bit samples into floats and resamples them to
 * the recording's rate. SpokenNameLikeness uses Start to line up where each sound begins, then
 * slides the name over the recording within a short window and keeps the best normalised
 * correlation.
 */
#include "Speech.h"

#include "Listener.h"

#include "Models/EmbeddedResources.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace Sorvane::Testing {
namespace {

// Reads size bytes at offset at as a little-endian unsigned number: the bytes {0x01, 0x02} give
// 0x0201.
std::uint32_t Read(std::span<const std::uint8_t> bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value |= std::uint32_t(bytes[at + std::size_t(i)]) << (8 * i);
    return value;
}

// The first sample whose 10 ms stretch is within 30 dB of the loudest stretch.
std::size_t Start(std::span<const float> samples, int rate)
{
    // 10 ms of samples: 480 at 48000 Hz.
    const std::size_t step = std::size_t(rate) / 100;
    double loudest = 0;
    for (std::size_t at = 0; at + step <= samples.size(); at += step) {
        double energy = 0;
        for (std::size_t i = at; i < at + step; ++i)
            energy += double(samples[i]) * double(samples[i]);
        loudest = std::max(loudest, energy);
    }
    for (std::size_t at = 0; at + step <= samples.size(); at += step) {
        double energy = 0;
        for (std::size_t i = at; i < at + step; ++i)
            energy += double(samples[i]) * double(samples[i]);
        // A thousandth of the loudest energy is 30 dB below it. If no full stretch fits in the
        // samples, the result is 0.
        if (energy >= loudest / 1000.0)
            return at;
    }
    return 0;
}

} // namespace

std::vector<float> SpokenName(std::string_view degree, int rate)
{
    const auto file = EmbeddedResources::GetSpeechSample(degree);
    if (!file)
        return {};
    const auto bytes = *file;
    // RIFF chunks after the 12-byte header: take the rate from "fmt " and the 16-bit samples
    // from "data".
    std::uint32_t fileRate = 0;
    std::vector<float> samples;
    // Each chunk has a 4-byte tag and a 4-byte size, and odd sizes are followed by a pad byte. A
    // data chunk is read only as far as the buffer goes.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = Read(bytes, at + 4, 4);
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0)
            fileRate = Read(bytes, at + 12, 4);
        if (std::memcmp(&bytes[at], "data", 4) == 0) {
            for (std::size_t i = at + 8; i + 1 < at + 8 + size && i + 1 < bytes.size(); i += 2)
                samples.push_back(float(std::int16_t(Read(bytes, i, 2) & 0xFFFF)) / 32768.0F);
        }
        at += 8 + size + (size % 2);
    }
    if (fileRate == 0 || samples.empty())
        return {};
    // Linear interpolation: close enough for a correlation.
    const double step = double(fileRate) / double(rate);
    std::vector<float> resampled;
    // Stopping while position + 1 is still below the size keeps samples[i + 1] in range.
    for (double position = 0; position + 1 < double(samples.size()); position += step) {
        const auto i = static_cast<std::size_t>(position);
        const double fraction = position - double(i);
        resampled.push_back(float(samples[i] * (1 - fraction) + samples[i + 1] * fraction));
    }
    return resampled;
}

double SpokenNameLikeness(std::span<const float> recording, std::string_view degree, int rate)
{
    const auto name = SpokenName(degree, rate);
    if (name.empty() || recording.empty())
        return 0;
    // Align the beginnings of the two sounds, then search a little around that.
    const std::size_t nameStart = Start(name, rate);
    const std::size_t heardStart = Start(recording, rate);
    const auto word = std::span<const float>(name).subspan(nameStart);
    double wordEnergy = 0;
    for (const float sample : word)
        wordEnergy += double(sample) * double(sample);
    // The search reaches 20 ms either side of the heard start: ±960 samples at 48000 Hz, which is
    // 1921 offsets.
    const long search = rate / 50;
    double best = 0;
    for (long lag = -search; lag <= search; ++lag) {
        const long start = long(heardStart) + lag;
        if (start < 0)
            continue;
        double product = 0;
        double heardEnergy = 0;
        // Near the end of the recording the overlap shrinks, but wordEnergy still counts the whole
        // word, so a cut-off match scores lower.
        for (std::size_t i = 0; i < word.size() && std::size_t(start) + i < recording.size(); ++i) {
            const double heard = recording[std::size_t(start) + i];
            product += heard * double(word[i]);
            heardEnergy += heard * heard;
        }
        if (heardEnergy > 0 && wordEnergy > 0)
            best = std::max(best, product / std::sqrt(heardEnergy * wordEnergy));
    }
    return best;
}

} // namespace Sorvane::Testing
