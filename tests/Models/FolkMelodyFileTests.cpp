#include "Models/EmbeddedResources.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace Sorvane {
namespace {

// Fields are read byte by byte: the doubles of a record are not aligned.
std::uint64_t Bits(const std::vector<std::uint8_t>& b, std::size_t at, int count)
{
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | b[at + static_cast<std::size_t>(i)];
    return value;
}

double DoubleAt(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return std::bit_cast<double>(Bits(b, at, 8));
}

// What is wrong with a folk melody file, or "" when it keeps the layout and the rules every
// stored file follows: a 13-byte header (end time, key, record count N) and exactly N 17-byte
// records (pitch byte, length, start); pitch classes on the major scale of C, octaves 2 to 6,
// positive lengths, starts that never go back, and an end time of the last start plus the last
// length, at most 200.
std::string FolkFileProblem(const std::vector<std::uint8_t>& file)
{
    if (file.size() < 13)
        return "shorter than the header";
    const auto count = static_cast<std::int32_t>(Bits(file, 9, 4));
    if (count < 1)
        return "record count " + std::to_string(count);
    if (file.size() != 13 + 17 * static_cast<std::uint64_t>(count))
        return std::to_string(file.size()) + " bytes for " + std::to_string(count) + " records";
    if (file[8] > 11)
        return "key " + std::to_string(file[8]);

    constexpr bool kOnCMajor[16] = {true, false, true, false, true, true, false, true, false, true,
        false, true, false, false, false, false};
    double previousStart = 0;
    for (std::int32_t k = 0; k < count; ++k) {
        const std::size_t at = 13 + 17 * static_cast<std::size_t>(k);
        const std::string where = "record " + std::to_string(k) + ": ";
        const int pitchClass = file[at] >> 4;
        const int octave = file[at] & 0x0F;
        const double length = DoubleAt(file, at + 1);
        const double start = DoubleAt(file, at + 9);
        if (!kOnCMajor[pitchClass])
            return where + "pitch class " + std::to_string(pitchClass);
        if (octave < 2 || octave > 6)
            return where + "octave " + std::to_string(octave);
        if (!std::isfinite(length) || !(length > 0))
            return where + "length " + std::to_string(length);
        if (!std::isfinite(start) || !(start >= previousStart))
            return where + "start " + std::to_string(start);
        previousStart = start;
    }
    const std::size_t last = 13 + 17 * static_cast<std::size_t>(count - 1);
    const double end = DoubleAt(file, last + 9) + std::min(200.0, DoubleAt(file, last + 1));
    if (DoubleAt(file, 0) != end)
        return "end time " + std::to_string(DoubleAt(file, 0)) + ", not " + std::to_string(end);
    return "";
}

TEST(FolkMelodyFileTest, EveryEmbeddedFileKeepsTheLayout)
{
    const std::vector<std::string> names = EmbeddedResources::GetMelodyFiles();
    ASSERT_EQ(names.size(), 16u);
    for (const std::string& name : names) {
        const auto file = EmbeddedResources::GetMelodyFile(name);
        ASSERT_TRUE(file) << name;
        EXPECT_EQ(FolkFileProblem(*file), "") << name;
    }
}

void PutDouble(std::vector<std::uint8_t>& b, std::size_t at, double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (std::size_t i = 0; i < 8; ++i)
        b[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

// The check above must not pass everything: each of these damages one rule.
TEST(FolkMelodyFileTest, TheLayoutCheckFindsEachKindOfDamage)
{
    const auto original = EmbeddedResources::GetMelodyFile("Sorvane.FolkDatabase.Frere_Jacques.mf");
    ASSERT_TRUE(original);
    ASSERT_EQ(FolkFileProblem(*original), "");
    const std::size_t last = original->size() - 17;

    struct Case
    {
        const char* What;
        void (*Damage)(std::vector<std::uint8_t>&, std::size_t last);
    };
    const Case cases[] = {
        {"one byte short", [](auto& b, std::size_t) { b.pop_back(); }},
        {"one record more than counted",
            [](auto& b, std::size_t last) { b.insert(b.end(), b.begin() + last, b.end()); }},
        {"negative count", [](auto& b, std::size_t) { b[12] = 0xFF; }},
        {"key 12", [](auto& b, std::size_t) { b[8] = 12; }},
        {"pitch class 1", [](auto& b, std::size_t) { b[13] = 0x14; }},
        {"octave 7", [](auto& b, std::size_t) { b[13] = 0x07; }},
        {"zero length", [](auto& b, std::size_t) { PutDouble(b, 14, 0); }},
        {"start going back", [](auto& b, std::size_t last) { PutDouble(b, last + 9, 1); }},
        {"end time off", [](auto& b, std::size_t) { PutDouble(b, 0, DoubleAt(b, 0) + 1); }},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> damaged = *original;
        c.Damage(damaged, last);
        EXPECT_NE(FolkFileProblem(damaged), "") << c.What;
    }
}

} // namespace
} // namespace Sorvane
