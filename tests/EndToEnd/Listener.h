#pragma once

#include "MonitorRecorder.h"

#include <QString>

#include <chrono>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Sorvane::Testing {

// Listens to the sound server's null sink for the whole of a test and finds in the recording what
// the sink played at given moments of the steady clock, the clock the game's own waits run on.
// A note struck at a moment is heard a little later, after the synthesiser's and the server's
// buffers: that output latency is measured from the first sound after a silent start.
class Listener
{
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kRate = MonitorRecorder::kSampleRate;

    // Starts recording and waits for the first data; false from Ready() when none came.
    explicit Listener(const std::string& sink);

    bool Ready() const { return ready_; }

    // What the sink played for the sound made between the two moments, once it has been recorded
    // (waiting for it a few seconds at most).
    std::vector<float> Between(Clock::time_point from, Clock::time_point to);
    // The index in the recording of the sound made at a moment.
    std::size_t IndexOf(Clock::time_point moment) const;

    // Measures the output latency from a moment at which the sink was silent and something began
    // to sound: the time to the first sample above the threshold. False when nothing was heard
    // within a second.
    bool MeasureLatencyFrom(Clock::time_point start, double thresholdDb = -60.0);

    // Waits until a whole stretch of the given length has been silent (every 50 ms below the
    // threshold), or the time is up; gives how long after the call the silence began, none if it
    // never did.
    std::optional<Clock::duration> WaitForSilence(
        Clock::duration stretch, Clock::duration within, double thresholdDb = -70.0);

    // Writes the whole recording as a WAV file under the build folder, for a person to listen to
    // when a test fails; gives its path.
    QString Save(const QString& name) const;

private:
    MonitorRecorder recorder_;
    bool ready_ = false;
    // Measured at each start; until then the figure measured on this machine.
    Clock::duration latency_ = std::chrono::milliseconds(25);
};

// The level of every 10 ms of the samples, in dB.
std::vector<double> Envelope(std::span<const float> samples);
// The key heard in the samples, as a fractional key number; none when nothing periodic sounds.
std::optional<double> HeardKey(std::span<const float> samples);
// Whether the given keys are the loudest in the octave from `low` (and a little around it): each
// of them louder by a margin than any other key's fundamental there. Upper partials of the keys
// lie above that octave, so only what was struck counts. Gives the levels found on failure.
bool KeysStandOut(std::span<const float> samples, const std::vector<int>& keys, int low,
    double marginDb, std::string* levels = nullptr);

} // namespace Sorvane::Testing
