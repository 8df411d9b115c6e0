/*
 * Builds chords as lists of MIDI notes from a scale mode's table of degree cells. GetDiatonicChord
 * looks up a degree's triad quality in the mode's row through TriadQuality and finds the root note
 * through GetNoteAtDegree. BuildChord then lays each interval of that quality over the root,
 * wrapping round the twelve ChromaticKeys. A mode value outside the table throws UnmatchedValue
 * from DegsForScaleMode and ArgumentOutOfRange from TriadQuality.
 */
#include "Models/ArgumentError.h"
#include "Models/ArgumentOutOfRange.h"
#include "Models/MusicTheory.h"
#include "Models/UnmatchedValue.h"

#include <algorithm>
#include <string>

namespace Sorvane::MusicTheory {

namespace {

// The mode's row of the table, or null for a value that is no member: the enumeration is a plain
// integer underneath, so any value can arrive.
const std::array<ScaleModeCell, 7>* RowOf(ScaleMode scaleMode)
{
    const auto index = static_cast<std::int32_t>(scaleMode);
    if (index < 0 || index >= static_cast<std::int32_t>(ScaleModeTable.size()))
        return nullptr;
    return &ScaleModeTable[static_cast<std::size_t>(index)];
}

// Returns the key's index in ChromaticKeys, or -1 when the key is absent; BuildChord rejects -1 as
// an invalid root.
std::int32_t SemitonesAboveC(Key key)
{
    const auto found = std::find(ChromaticKeys.begin(), ChromaticKeys.end(), key);
    if (found == ChromaticKeys.end())
        return -1;
    return static_cast<std::int32_t>(found - ChromaticKeys.begin());
}

} // namespace

std::vector<std::string> DegsForScaleMode(ScaleMode scaleMode)
{
    const auto* row = RowOf(scaleMode);
    if (!row) {
        const auto value = static_cast<std::int32_t>(scaleMode);
        // The raw integer goes into the exception so the failure names the value that matched no
        // row.
        throw UnmatchedValue("No scale mode has the value " + std::to_string(value) + ".", value);
    }
    std::vector<std::string> degrees;
    degrees.reserve(row->size());
    for (const auto& cell : *row)
        degrees.emplace_back(cell.Degree);
    return degrees;
}

std::optional<std::pair<std::string_view, ChordQuality>> TriadQuality(
    std::string_view degree, ScaleMode scaleMode)
{
    const auto* row = RowOf(scaleMode);
    if (!row)
        throw ArgumentOutOfRange("The value is not a scale mode.", "scaleMode");
    // The first cell whose label equals the degree wins. A degree missing from a valid mode
    // returns none instead of throwing, so callers can tell it apart from a bad mode.
    for (const auto& cell : *row) {
        if (cell.Degree == degree)
            return std::pair{cell.Numeral, cell.Quality};
    }
    return std::nullopt;
}

Chord BuildChord(Key root, Key tonic, ChordQuality quality, std::int32_t octave)
{
    const std::int32_t r = SemitonesAboveC(root);
    if (r < 0)
        throw ArgumentError("Invalid root key.", "root");
    const auto q = static_cast<std::int32_t>(quality);
    // The quality's integer value indexes ChordIntervals, so it is range-checked like the mode.
    if (q < 0 || q >= static_cast<std::int32_t>(ChordIntervals.size()))
        throw ArgumentOutOfRange("The value is not a chord quality.", "quality");

    Chord chord;
    for (const std::int32_t k : ChordIntervals[static_cast<std::size_t>(q)]) {
        // The interval is added to the root's index and wrapped: a root at index 10 with interval
        // 4 gives (10 + 4) % 12 = 2.
        const Key tone = ChromaticKeys[static_cast<std::size_t>((r + k) % 12)];
        // Notes follow the order of the quality's intervals, and each is placed by name relative
        // to the tonic and octave.
        chord.push_back(ToMidiNote(tonic, ToString(tone), octave));
    }
    return chord;
}

std::optional<Chord> GetDiatonicChord(
    Key tonic, std::string_view degree, ScaleMode scaleMode, std::int32_t octave)
{
    const auto triad = TriadQuality(degree, scaleMode);
    // A degree that is not diatonic to the mode yields no chord rather than an error.
    if (!triad)
        return std::nullopt;
    // The label is one of the mode's, so its note is always one of the twelve names.
    const std::int32_t p = IndexOf(NoteNames, GetNoteAtDegree(tonic, degree));
    const Key root = ChromaticKeys.at(static_cast<std::size_t>(p));
    return BuildChord(root, tonic, triad->second, octave);
}

} // namespace Sorvane::MusicTheory
