/*
 * Parses a line-based text notation into a FolkMelody and encodes a melody as little-endian bytes.
 * The parser reads lines in order and strips '#' comments. "key" and "beat" lines set state; other
 * lines hold note tokens "pitch:beats" or rests "r:beats", and "|" is skipped. Each token advances
 * a running time by beats times the beat length. A stored note keeps its start, a length shortened
 * by kArticulation, and a byte with the pitch class above the key in the high nibble and the
 * octave in the low nibble. Any error throws NotationError with the line number.
 */
#include "FolkMelody.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

namespace Sorvane::Tools {
namespace {

// Sounding share of each note's slot: a 1-beat note at 500 ms is stored 450 ms long, yet the next
// note still starts 500 ms later.
constexpr double kArticulation = 0.9;
constexpr std::array<int, 7> kLetterSemitones{9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
// Indexed by pitch class above the key; true for the seven classes of a major scale.
constexpr std::array<bool, 12> kOnMajorScale{
    true, false, true, false, true, true, false, true, false, true, false, true};

// Semitones above C of a note name without octave ("C", "F#", "Bb"); none if it is no name.
std::optional<int> Semitones(const std::string& name)
{
    if (name.empty() || name.size() > 2 || name[0] < 'A' || name[0] > 'G')
        return std::nullopt;
    // Example: "Bb" gives 11 - 1 = 10, and "Cb" gives -1, which callers wrap or carry into the
    // octave below.
    int semitones = kLetterSemitones[static_cast<std::size_t>(name[0] - 'A')];
    if (name.size() == 2) {
        if (name[1] == '#')
            ++semitones;
        else if (name[1] == 'b')
            --semitones;
        else
            return std::nullopt;
    }
    return semitones;
}

// Succeeds only when the whole text parses as a number, so "" and "1.5x" give none.
std::optional<double> Number(const std::string& text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "1", "0.5" or "1/3".
std::optional<double> Beats(const std::string& text)
{
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos)
        return Number(text);
    const auto top = Number(text.substr(0, slash));
    const auto bottom = Number(text.substr(slash + 1));
    if (!top || !bottom || *bottom == 0)
        return std::nullopt;
    return *top / *bottom;
}

// A '#' that starts a word starts a comment; inside a word it is a sharp.
std::string WithoutComment(const std::string& line)
{
    // "F#4:1 #tail" is cut at " #", keeping the sharp in "F#4".
    for (std::size_t at = line.find('#'); at != std::string::npos; at = line.find('#', at + 1)) {
        if (at == 0 || std::isspace(static_cast<unsigned char>(line[at - 1])))
            return line.substr(0, at);
    }
    return line;
}

class Parser
{
public:
    FolkMelody Run(const std::string& text)
    {
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            ++lineNumber_;
            // lineNumber_ is counted before the line is parsed, so Fail reports the line being
            // read.
            Line(WithoutComment(line));
        }
        if (!keySet_)
            Fail("no key given");
        if (melody_.Notes.empty())
            Fail("no notes");
        return melody_;
    }

private:
    void Line(const std::string& line)
    {
        std::istringstream words(line);
        std::string word;
        // Blank and comment-only lines add nothing.
        if (!(words >> word))
            return;
        if (word == "key" || word == "beat") {
            std::string value;
            std::string extra;
            // Both a missing value and a second value are rejected.
            if (!(words >> value) || (words >> extra))
                Fail("\"" + word + "\" takes one value");
            if (word == "key")
                Key(value);
            else
                Beat(value);
            return;
        }
        // A do-while, because the first word has already been read.
        do {
            if (word != "|")
                Note(word);
        } while (words >> word);
    }

    void Key(const std::string& value)
    {
        if (!melody_.Notes.empty())
            Fail("the key must come before the notes");
        const auto semitones = Semitones(value);
        if (!semitones)
            Fail("not a key: " + value);
        // Wraps a negative result into 0 to 11: "Cb" gives -1, stored as 11.
        melody_.Key = static_cast<std::uint8_t>((*semitones + 12) % 12);
        keySet_ = true;
    }

    // A beat line may come between notes and affects only the notes after it, since start times
    // have already been accumulated.
    void Beat(const std::string& value)
    {
        const auto ms = Number(value);
        if (!ms || !(*ms > 0))
            Fail("not a beat length in milliseconds: " + value);
        beatMs_ = *ms;
    }

    void Note(const std::string& token)
    {
        if (!keySet_)
            Fail("the key must come before the notes");
        const std::size_t colon = token.find(':');
        // A token without a colon has no beats and fails.
        const auto beats =
            colon == std::string::npos ? std::nullopt : Beats(token.substr(colon + 1));
        if (!beats || !(*beats > 0) || !std::isfinite(*beats))
            Fail("not a note or rest with a positive number of beats: " + token);
        const std::string pitch = token.substr(0, colon);
        const double start = time_;
        time_ += *beats * beatMs_;
        // A rest advances the time but stores nothing.
        if (pitch == "r")
            return;

        const int midi = Midi(pitch);
        const int octave = midi / 12 - 1;
        // Example: G4 in the key of D has midi 67, octave 4 and class (7 - 2 + 12) % 12 = 5, on
        // the scale, so the byte is 5 << 4 | 4.
        const int pitchClass = (midi % 12 - melody_.Key + 12) % 12;
        if (!kOnMajorScale[static_cast<std::size_t>(pitchClass)])
            Fail(pitch + " is not on the major scale of the key");
        // The octave must fit the low four bits.
        if (octave < 0 || octave > 15)
            Fail(pitch + " is out of range");
        melody_.Notes.push_back({static_cast<std::uint8_t>(pitchClass << 4 | octave),
            *beats * beatMs_ * kArticulation, start});
    }

    // Splits at the first digit into a name and a whole octave of at most 9, then computes 12 *
    // (octave + 1) + semitones, so C4 is 60 and Cb0 gives 11, rejected as below 12.
    int Midi(const std::string& pitch)
    {
        std::size_t digits = pitch.find_first_of("0123456789");
        const auto semitones =
            digits == std::string::npos ? std::nullopt : Semitones(pitch.substr(0, digits));
        const auto octave = semitones ? Number(pitch.substr(digits)) : std::nullopt;
        if (!octave || *octave != std::floor(*octave) || *octave > 9)
            Fail("not a pitch: " + pitch);
        const int midi = 12 * (static_cast<int>(*octave) + 1) + *semitones;
        if (midi < 12)
            Fail(pitch + " is out of range");
        return midi;
    }

    [[noreturn]] void Fail(const std::string& message) const
    {
        throw NotationError("line " + std::to_string(lineNumber_) + ": " + message);
    }

    FolkMelody melody_;
    bool keySet_ = false;
    // Beat length in milliseconds until a "beat" line changes it.
    double beatMs_ = 500;
    double time_ = 0;
    int lineNumber_ = 0;
};

void PutU8(std::vector<std::uint8_t>& out, std::uint8_t value)
{
    out.push_back(value);
}

// Writes the low byte first.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutDouble(std::vector<std::uint8_t>& out, double value)
{
    // Writes the double's bit pattern low byte first.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int shift = 0; shift < 64; shift += 8)
        out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

} // namespace

FolkMelody ParseFolkNotation(const std::string& text)
{
    return Parser().Run(text);
}

// Layout: an 8-byte end time, a key byte and a 4-byte count, then 17 bytes per note, which gives
// the reserved 13 + 17n.
std::vector<std::uint8_t> EncodeFolkMelody(const FolkMelody& melody)
{
    if (melody.Notes.empty())
        throw std::invalid_argument("a melody needs at least one note");
    const FolkNote& last = melody.Notes.back();
    std::vector<std::uint8_t> out;
    out.reserve(13 + 17 * melody.Notes.size());
    // End time is the last start plus that note's length capped at 200 ms: a start of 3000 with
    // length 450 gives 3200.
    PutDouble(out, last.Start + std::min(200.0, last.Length));
    PutU8(out, melody.Key);
    PutU32(out, static_cast<std::uint32_t>(melody.Notes.size()));
    for (const FolkNote& note : melody.Notes) {
        PutU8(out, note.PitchByte);
        PutDouble(out, note.Length);
        PutDouble(out, note.Start);
    }
    return out;
}

} // namespace Sorvane::Tools
