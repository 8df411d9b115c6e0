#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// A folk melody file: a 13-byte header (double end time, uint8 key, int32 record count) and
// 17-byte records (uint8 pitch byte, double length, double start), little-endian and packed.
// Times are milliseconds. A pitch byte holds the note's pitch class above the key in its high
// nibble and its octave in the low one, so MIDI key = 12 * (octave + 1) + (class + key) mod 12.
namespace Sorvane::Tools {

struct FolkNote
{
    std::uint8_t PitchByte = 0;
    double Length = 0;
    double Start = 0;
};

struct FolkMelody
{
    std::uint8_t Key = 0; // pitch class of the tonic
    std::vector<FolkNote> Notes;
};

// A transcription that cannot be read; the message names the line.
class NotationError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Reads our text notation:
//   # comment            from a '#' that starts a word to the end of the line
//   key Eb               the tonic of the major key the tune is in
//   beat 500             milliseconds per beat (default 500)
//   G4:1 B4:0.5 r:1/3    notes as pitch:beats, rests as r:beats; beats decimal or a fraction
//   |                    bar lines, for the reader only
// Pitches are sounding notes in scientific notation (C4 is middle C), and must lie on the
// key's major scale. Each note sounds for nine tenths of its beats.
FolkMelody ParseFolkNotation(const std::string& text);

// The file bytes; the header's time is the last start plus the last length, at most 200 ms.
std::vector<std::uint8_t> EncodeFolkMelody(const FolkMelody& melody);

} // namespace Sorvane::Tools
