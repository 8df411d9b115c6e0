/*
 * Records the sink through a MonitorRecorder and turns steady-clock moments into recording
 * indices, shifted by the output latency, so tests can take what was played over a span of time,
 * wait for silence or save the whole take as a WAV. The constructor waits for the first data.
 * MeasureLatencyFrom should run at the silent start of a test, before Between and IndexOf depend
 * on latency_; until then they use its initial figure. The free functions judge sample spans: a 10
 * ms level envelope, the fractional key heard, and whether struck keys stand out from their
 * neighbours.
 */
#include "Listener.h"

#include "GameWatch.h"
#include "Music.h"
#include "SignalAnalysis.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <thread>

namespace Sorvane::Testing {
namespace {

using namespace std::chrono_literals;

// Samples in one 10 ms frame; at a rate of 48000 this would be 480.
constexpr std::size_t kTenMilliseconds = Listener::kRate / 100;

std::size_t Samples(Listener::Clock::duration duration)
{
    // Truncates toward zero, so 250 ms at a rate of 48000 gives 12000 samples.
    return static_cast<std::size_t>(
        std::chrono::duration<double>(duration).count() * Listener::kRate);
}

// Appends the lowest `size` bytes of the value, least significant first: 0x12345678 with size 2
// appends 0x78, then 0x56.
void PutLittleEndian(QByteArray& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Waits for the recording to reach a length while the event loop runs on: the game's waits run
// on it, and a test that blocked it would change what the game plays.
bool Reach(const MonitorRecorder& recorder, std::size_t count, std::chrono::milliseconds timeout)
{
    return WaitUntil([&] { return recorder.Count() >= count; }, timeout);
}

} // namespace

Listener::Listener(const std::string& sink)
    : recorder_(sink, std::chrono::minutes(10))
{
    // An idle null sink hands a new recorder its first data late: wait for it before playing.
    ready_ = recorder_.WaitForSamples(1, 10s);
}

std::size_t Listener::IndexOf(Clock::time_point moment) const
{
    // Adding the latency makes the index point where the sound made at that moment lands in the
    // recording, not where the clock stood when it was made.
    return recorder_.SampleAt(moment + latency_);
}

std::vector<float> Listener::Between(Clock::time_point from, Clock::time_point to)
{
    const std::size_t first = IndexOf(from);
    // The max keeps the range from inverting when `to` precedes `from`; equal moments give an
    // empty range.
    const std::size_t last = std::max(first, IndexOf(to));
    Reach(recorder_, last, 5s);
    return recorder_.Samples(first, last);
}

bool Listener::MeasureLatencyFrom(Clock::time_point start, double thresholdDb)
{
    // No latency is added here, because the latency is the quantity being measured.
    const std::size_t at = recorder_.SampleAt(start);
    Reach(recorder_, at + kRate, 5s);
    // One second of recording from the start; the onset index within it is the latency in samples.
    const auto heard = recorder_.Samples(at, at + kRate);
    const auto onset = Onset(heard, thresholdDb, kRate);
    if (!onset)
        return false;
    // A sample index is converted to seconds: an onset at sample 1200 at a rate of 48000 gives 25
    // ms.
    latency_ = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(double(*onset) / kRate));
    return true;
}

std::optional<Listener::Clock::duration> Listener::WaitForSilence(
    Clock::duration stretch, Clock::duration within, double thresholdDb)
{
    const auto start = Clock::now();
    const std::size_t from = IndexOf(start);
    const std::size_t needed = Samples(stretch);
    // One whole stretch is added past the window, so silence that begins right at the end of
    // `within` can still be confirmed.
    const std::size_t limit = from + Samples(within) + needed;
    std::size_t quietSince = from;
    std::size_t checked = from;
    // The recording is read in 50 ms blocks.
    while (checked + kTenMilliseconds * 5 <= limit) {
        if (!Reach(recorder_, checked + kTenMilliseconds * 5, 5s))
            return std::nullopt;
        const auto block = recorder_.Samples(checked, checked + kTenMilliseconds * 5);
        checked += block.size();
        // A loud block moves the start of the silence to the end of that block. With a 200 ms
        // stretch, four quiet blocks in a row after it end the wait.
        if (RmsDb(block) > thresholdDb)
            quietSince = checked;
        else if (checked - quietSince >= needed)
            return std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(double(quietSince - from) / kRate));
    }
    return std::nullopt;
}

QString Listener::Save(const QString& name) const
{
    const QString directory = QStringLiteral(SORVANE_E2E_RECORDING_DIR);
    QDir().mkpath(directory);
    const QString path = directory + QLatin1Char('/') + name + QStringLiteral(".wav");
    // The whole recording, from index 0.
    const auto samples = recorder_.Samples(0);
    QByteArray data;
    data.reserve(static_cast<int>(samples.size() * 2));
    for (const float sample : samples) {
        const auto clipped = std::clamp(sample, -1.0F, 1.0F);
        // Clamped to [-1, 1] and scaled to 16 bits. The uint16 cast keeps the two's-complement
        // bits of negative values: -0.5 becomes -16384, written as 0x00, 0xC0.
        PutLittleEndian(data, static_cast<std::uint16_t>(std::lround(clipped * 32767.0F)), 2);
    }
    QByteArray file("RIFF");
    // The RIFF size counts everything after its own 8 bytes: 36 bytes of header plus the data.
    PutLittleEndian(file, static_cast<std::uint32_t>(36 + data.size()), 4);
    file.append("WAVEfmt ");
    // fmt chunk: 16 bytes long, PCM format 1, one channel, the rate, a byte rate of two bytes per
    // sample, block align 2, 16 bits per sample.
    PutLittleEndian(file, 16, 4);
    PutLittleEndian(file, 1, 2);
    PutLittleEndian(file, 1, 2);
    PutLittleEndian(file, kRate, 4);
    PutLittleEndian(file, kRate * 2, 4);
    PutLittleEndian(file, 2, 2);
    PutLittleEndian(file, 16, 2);
    file.append("data");
    PutLittleEndian(file, static_cast<std::uint32_t>(data.size()), 4);
    file.append(data);
    QFile out(path);
    // A file that cannot be opened is skipped silently, and the path is returned either way.
    if (out.open(QIODevice::WriteOnly))
        out.write(file);
    return path;
}

std::vector<double> Envelope(std::span<const float> samples)
{
    std::vector<double> levels;
    // Only whole 10 ms frames are measured; a trailing part frame is dropped.
    for (std::size_t at = 0; at + kTenMilliseconds <= samples.size(); at += kTenMilliseconds)
        levels.push_back(RmsDb(samples.subspan(at, kTenMilliseconds)));
    return levels;
}

std::optional<double> HeardKey(std::span<const float> samples)
{
    // Anything quieter than -60 dB overall counts as nothing heard.
    if (RmsDb(samples) < -60.0)
        return std::nullopt;
    const double frequency = Fundamental(samples, Listener::kRate);
    if (frequency <= 0)
        return std::nullopt;
    return Music::KeyNumber(frequency);
}

bool KeysStandOut(std::span<const float> samples, const std::vector<int>& keys, int low,
    double marginDb, std::string* levels)
{
    double weakestStruck = std::numeric_limits<double>::infinity();
    double loudestOther = -std::numeric_limits<double>::infinity();
    std::ostringstream text;
    // Fourteen keys are measured: two below `low` through eleven above it.
    for (int key = low - 2; key < low + 12; ++key) {
        const double level = ToneDb(samples, KeyFrequency(key), Listener::kRate);
        const bool struck = std::find(keys.begin(), keys.end(), key) != keys.end();
        // Struck keys carry a `*` in the text that is handed back.
        text << key << (struck ? "*" : "") << ": " << std::lround(level) << " dB  ";
        if (struck)
            weakestStruck = std::min(weakestStruck, level);
        else
            loudestOther = std::max(loudestOther, level);
    }
    for (const int key : keys) {
        // A struck key outside the measured range was never measured, so it makes the check fail.
        if (key < low - 2 || key >= low + 12)
            weakestStruck = -std::numeric_limits<double>::infinity();
    }
    if (levels)
        *levels = text.str();
    // With levels of -20 dB for the weakest struck key, -35 dB for the loudest other key and a 10
    // dB margin, -20 >= -25 passes. An empty `keys` leaves weakestStruck at infinity, which always
    // passes.
    return weakestStruck >= loudestOther + marginDb;
}

} // namespace Sorvane::Testing
