/*
 * Converts between tonic, degree, note name, circle-of-fifths index and MIDI key through positions
 * in NoteNames.
 */
#include "Models/MusicTheory.h"

namespace Sorvane::MusicTheory {

namespace {

std::int32_t TonicPosition(Key tonic)
{
    return IndexOf(NoteNames, ToString(tonic));
}

} // namespace

std::optional<ResolutionData> FindResolution(std::string_view degree)
{
    for (const auto& [label, resolution] : Resolutions) {
        if (label == degree)
            return resolution;
    }
    return std::nullopt;
}

std::string_view NoteAtDegree(Key tonic, std::int32_t n, bool byFifths)
{
    const std::int32_t t = TonicPosition(tonic);
    // For example, tonic G (7) and n = 3 by fifths give 7 + 14 = 21, and 21 % 12 = 9, which is
    // "A". The fix below covers n < 1, where v can be negative.
    const std::int32_t v = byFifths ? t + 7 * (n - 1) : t + (n - 1);
    std::int32_t r = v % 12;
    if (r < 0)
        r += 12;
    return NoteNames[static_cast<std::size_t>(r)];
}

std::string_view GetNoteAtDegree(Key tonic, std::string_view degree)
{
    const std::int32_t k = IndexOf(ChromaticDegrees, degree);
    return NoteAtDegree(tonic, k + 1, false);
}

std::int32_t GetCircleOfFifthsIndexFromNote(Key tonic, std::string_view noteName)
{
    const std::int32_t q = IndexOf(NoteNames, noteName);
    std::int32_t p = TonicPosition(tonic);
    std::int32_t count = 0;
    // This takes at most twelve fifths. An unknown name (q = -1) never matches, so the result is
    // -1.
    while (p != q) {
        p = (p + 7) % 12;
        if (++count == 12)
            return -1;
    }
    return count;
}

std::int32_t ToMidiNote(Key tonic, std::string_view noteName, std::int32_t octave)
{
    const std::int32_t t = TonicPosition(tonic);
    const std::int32_t q = IndexOf(NoteNames, noteName);
    // For example, tonic A (9), note C (0) and octave 4 give d = 3, and 48 + 12 + 9 + 3 = 72.
    std::int32_t d = q - t;
    if (d < 0)
        d += 12;
    return 12 * octave + 12 + t + d;
}

} // namespace Sorvane::MusicTheory
