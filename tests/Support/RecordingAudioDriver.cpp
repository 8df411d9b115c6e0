/*
 * Each driver call is appended to calls_ with its operation, keys, velocity and degree, stamped
 * with the current scheduler's time. Meanwhile sounding_ and drone_ track what would still ring,
 * and Trace flattens the calls into one comparable line.
 */
#include "Support/RecordingAudioDriver.h"

#include <sstream>
#include <stdexcept>

namespace Sorvane::Testing {

void RecordingAudioDriver::Record(std::string operation, std::vector<std::int32_t> keys,
    std::int32_t velocity, std::string degree)
{
    std::int64_t atMs = 0;
    // With no current scheduler the stamp stays 0, so calls made outside a scheduled test all read
    // as time 0.
    if (const auto* scheduler = Scheduler::TryCurrent()) {
        atMs = std::chrono::duration_cast<std::chrono::milliseconds>(
            scheduler->Now().time_since_epoch())
                   .count();
    }
    calls_.push_back({atMs, std::move(operation), std::move(keys), velocity, std::move(degree)});
}

void RecordingAudioDriver::PlayChord(const Chord& chord)
{
    Record("PlayChord", chord);
    // A new chord replaces whatever sounded before, single notes included, so its keys start again
    // at a count of 1.
    sounding_.clear();
    for (const auto key : chord)
        ++sounding_[key];
}

void RecordingAudioDriver::ReleaseChord(const Chord& chord)
{
    Record("ReleaseChord", chord);
    for (const auto key : chord)
        sounding_.erase(key);
}

void RecordingAudioDriver::PlayNote(std::int32_t key)
{
    Record("PlayNote", {key});
    ++sounding_[key];
}

void RecordingAudioDriver::ReleaseNote(std::int32_t key)
{
    Record("ReleaseNote", {key});
    // Erasing drops the key whatever its count: a note played twice and released once no longer
    // sounds.
    sounding_.erase(key);
}

void RecordingAudioDriver::StopNotes()
{
    Record("StopNotes");
    sounding_.clear();
}

void RecordingAudioDriver::StartDrone(std::int32_t key, std::int32_t velocity)
{
    Record("StartDrone", {key}, velocity);
    drone_.emplace(key, velocity);
}

void RecordingAudioDriver::StopDrone()
{
    Record("StopDrone");
    drone_.reset();
}

void RecordingAudioDriver::PlaySpeechSample(std::string_view degree)
{
    // The call is recorded before the scripted failure is thrown, so a failing sample still shows
    // in the trace.
    Record("PlaySpeechSample", {}, 0, std::string(degree));
    if (speechFailure_)
        throw std::runtime_error(*speechFailure_);
}

void RecordingAudioDriver::Dispose()
{
    Record("Dispose");
    ++disposeCount_;
}

std::string RecordingAudioDriver::Trace() const
{
    std::ostringstream out;
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        const auto& call = calls_[i];
        if (i > 0)
            out << " | ";
        out << call.atMs << ' ' << call.operation;
        for (const auto key : call.keys)
            out << ' ' << key;
        // Velocity is printed only for drones and the degree only when one was given, as in "2000
        // StartDrone 48 v90".
        if (call.operation == "StartDrone")
            out << " v" << call.velocity;
        if (!call.degree.empty())
            out << ' ' << call.degree;
    }
    return out.str();
}

} // namespace Sorvane::Testing
