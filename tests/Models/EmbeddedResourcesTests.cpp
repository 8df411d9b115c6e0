/*
 * Checks the resources built into the program. Spoken degree samples are found from a degree label
 * through a derived resource name, and they are views of the bytes held in the resource store. The
 * store lists the twelve samples first and then the sixteen melody files in a fixed order. Melody
 * files are picked out by their suffix and fetched by exact name.
 */
#include "Models/EmbeddedResources.h"
#include "Models/MusicTheory.h"
#include "Models/ResourceStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace Sorvane {
namespace {

// The spoken names in store order: label, resource name, bytes of sound.
struct SpeechRow
{
    std::string_view Label;
    std::string_view Name;
    std::uint32_t DataBytes;
};

// clang-format off
constexpr SpeechRow kSpeech[] = {
    {"1",       "Sorvane.SpeechSamples.1.wav",       65664},
    {"2",       "Sorvane.SpeechSamples.2.wav",       65664},
    {"3",       "Sorvane.SpeechSamples.3.wav",       64512},
    {"4",       "Sorvane.SpeechSamples.4.wav",       70272},
    {"5",       "Sorvane.SpeechSamples.5.wav",       71424},
    {"6",       "Sorvane.SpeechSamples.6.wav",       73728},
    {"7",       "Sorvane.SpeechSamples.7.wav",       72576},
    {"\u266D2", "Sorvane.SpeechSamples.flat-2.wav",  82944},
    {"\u266D3", "Sorvane.SpeechSamples.flat-3.wav",  82944},
    {"\u266D6", "Sorvane.SpeechSamples.flat-6.wav",  91008},
    {"\u266D7", "Sorvane.SpeechSamples.flat-7.wav",  87552},
    {"#4",      "Sorvane.SpeechSamples.sharp-4.wav", 84096},
};
// clang-format on

std::vector<std::string> StoreNames()
{
    std::vector<std::string> names;
    // Collects the entry names in the store's own order, which the order test compares whole.
    for (const ResourceStore::Entry& entry : ResourceStore::Entries())
        names.emplace_back(entry.Name);
    return names;
}

TEST(EmbeddedResourcesTest, EveryDegreeLabelFindsItsOwnSample)
{
    for (const SpeechRow& row : kSpeech) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(EmbeddedResources::SpeechSampleName(row.Label), row.Name);
        const auto sample = EmbeddedResources::GetSpeechSample(row.Label);
        const auto stored = ResourceStore::Find(row.Name);
        ASSERT_TRUE(sample && stored);
        // Equal data pointers show the sample refers to the stored bytes rather than to a copy of
        // them.
        EXPECT_EQ(sample->data(), stored->data());
        EXPECT_EQ(sample->size(), stored->size());
    }
    // Every label of the degree table is covered.
    for (const std::string_view label : MusicTheory::ChromaticDegrees)
        EXPECT_TRUE(EmbeddedResources::GetSpeechSample(label)) << label;
}

TEST(EmbeddedResourcesTest, TextsThatAreNoLabelFindNothing)
{
    struct Row
    {
        std::string_view Text;
        std::string_view Derived;
    };
    // A name is derived for any text, even one that is no label. The name only finds a sample when
    // it matches a stored one, which is why "flat-2", the file part itself, finds the flat-2
    // sample.
    const Row rows[] = {
        {"b3", "Sorvane.SpeechSamples.b3.wav"}, {"", "Sorvane.SpeechSamples..wav"},
        {"\u266F4", "Sorvane.SpeechSamples.\u266F4.wav"}, // the music sharp sign is no label
        {"\u266D\u266D3", "Sorvane.SpeechSamples.flat-flat-3.wav"},
        {"##4", "Sorvane.SpeechSamples.sharp-sharp-4.wav"},
        {"flat-2", "Sorvane.SpeechSamples.flat-2.wav"}, // the file part is found, whatever it is
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Text);
        EXPECT_EQ(EmbeddedResources::SpeechSampleName(row.Text), row.Derived);
        EXPECT_EQ(EmbeddedResources::GetSpeechSample(row.Text).has_value(), row.Text == "flat-2");
    }
}

const std::vector<std::string> kMelodyFiles{
    "Sorvane.FolkDatabase.Amazing_Grace.mf",
    "Sorvane.FolkDatabase.Blessed_Assurance.mf",
    "Sorvane.FolkDatabase.Frere_Jacques.mf",
    "Sorvane.FolkDatabase.Great_Is_Thy_Faithfulness.mf",
    "Sorvane.FolkDatabase.Happy_Birthday.mf",
    "Sorvane.FolkDatabase.In_Christ_Alone.mf",
    "Sorvane.FolkDatabase.Joy_To_The_World.mf",
    "Sorvane.FolkDatabase.London_Bridge_Is_Falling_Down.mf",
    "Sorvane.FolkDatabase.Ode_To_Joy.mf",
    "Sorvane.FolkDatabase.Perfect.mf",
    "Sorvane.FolkDatabase.Pop_Goes_The_Weasel.mf",
    "Sorvane.FolkDatabase.To_God_Be_The_Glory.mf",
    "Sorvane.FolkDatabase.Twinkle_Twinkle_Little_Star.mf",
    "Sorvane.FolkDatabase.What_A_Friend_We_Have_In_Jesus.mf",
    "Sorvane.FolkDatabase.When_The_Saints_Go_Marching_In.mf",
    "Sorvane.FolkDatabase.Yankee_Doodle.mf",
};

TEST(EmbeddedResourcesTest, TheStoreHoldsTheSamplesThenTheSixteenMelodyFiles)
{
    std::vector<std::string> expected;
    for (const SpeechRow& row : kSpeech)
        expected.emplace_back(row.Name);
    // The expected store is the 12 sample names followed by the 16 melody names, in those orders.
    expected.insert(expected.end(), kMelodyFiles.begin(), kMelodyFiles.end());
    EXPECT_EQ(StoreNames(), expected);
}

TEST(EmbeddedResourcesTest, MelodyFilesAreTheSixteenFolkNamesInStoreOrderAndNoSamples)
{
    EXPECT_EQ(EmbeddedResources::GetMelodyFiles(), kMelodyFiles);
}

TEST(EmbeddedResourcesTest, TheMelodySuffixTakesEitherLetterCaseButAnExactDot)
{
    struct Row
    {
        std::string_view Name;
        bool Listed;
    };
    // The suffix is a literal dot followed by m and f in any letter case at the very end. ".mf"
    // alone counts, while "mf", a comma for the dot, a trailing space or "mfx" do not.
    const Row rows[] = {
        {"Sorvane.FolkDatabase.Ode_To_Joy.mf", true},
        {"X.MF", true},
        {"X.Mf", true},
        {"X.mF", true},
        {".mf", true},
        {"mf", false},
        {"", false},
        {"X,mf", false},
        {"X.mf ", false},
        {"X.mfx", false},
        {"Sorvane.SpeechSamples.1.wav", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(EmbeddedResources::IsMelodyFileName(row.Name), row.Listed) << row.Name;
}

TEST(EmbeddedResourcesTest, AMelodyFileIsTheStoredBytesFoundByItsExactName)
{
    const std::string name = "Sorvane.FolkDatabase.Ode_To_Joy.mf";

    const auto file = EmbeddedResources::GetMelodyFile(name);
    ASSERT_TRUE(file);
    const auto stored = ResourceStore::Find(name);
    ASSERT_TRUE(stored);
    // The bytes are compared by content, from the first byte to the last, against the store's
    // entry.
    EXPECT_TRUE(std::equal(file->begin(), file->end(), stored->begin(), stored->end()));

    std::string upper = name;
    // Casting to unsigned char before std::toupper keeps non-ASCII bytes out of the negative
    // values it must not get.
    std::transform(upper.begin(), upper.end(), upper.begin(),
        [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // The name lookup is exact, so an upper-case, shortened, padded or empty name finds nothing.
    EXPECT_FALSE(EmbeddedResources::GetMelodyFile(upper));
    EXPECT_FALSE(EmbeddedResources::GetMelodyFile(name.substr(0, name.size() - 1)));
    EXPECT_FALSE(EmbeddedResources::GetMelodyFile(name + " "));
    EXPECT_FALSE(EmbeddedResources::GetMelodyFile(""));
}

} // namespace
} // namespace Sorvane
