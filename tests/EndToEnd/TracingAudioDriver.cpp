/*
 * Keeps the state a test checks after a game, while every call still goes to the inner driver.
 * Strikes set lastStruck_. Chords and notes add keys to the held set, and releases and StopNotes
 * take them out. The drone key is set and cleared with the drone, and each spoken name is logged
 * with the time it was asked for.
 */
#include "TracingAudioDriver.h"

namespace Sorvane::Testing {

void TracingAudioDriver::PlayChord(const Chord& chord)
{
    // The time is taken before the inner call, so it marks the request.
    lastStruck_ = Clock::now();
    inner_.PlayChord(chord);
    // The driver silences the instrument channel before it strikes a chord.
    held_.clear();
    // A copy of the chord's keys, so LastChord stays valid after the caller's chord is gone.
    lastChord_.assign(chord.begin(), chord.end());
    held_.insert(chord.begin(), chord.end());
}

void TracingAudioDriver::ReleaseChord(const Chord& chord)
{
    inner_.ReleaseChord(chord);
    // Erasing a key that is not held does nothing to the set.
    for (const std::int32_t key : chord)
        held_.erase(key);
}

void TracingAudioDriver::PlayNote(std::int32_t key)
{
    lastStruck_ = Clock::now();
    inner_.PlayNote(key);
    held_.insert(key);
}

void TracingAudioDriver::ReleaseNote(std::int32_t key)
{
    inner_.ReleaseNote(key);
    held_.erase(key);
}

void TracingAudioDriver::StopNotes()
{
    inner_.StopNotes();
    held_.clear();
}

void TracingAudioDriver::StartDrone(std::int32_t key, std::int32_t velocity)
{
    lastStruck_ = Clock::now();
    inner_.StartDrone(key, velocity);
    drone_ = key;
}

void TracingAudioDriver::StopDrone()
{
    inner_.StopDrone();
    drone_.reset();
}

void TracingAudioDriver::PlaySpeechSample(std::string_view degree)
{
    // Logged before the call is passed on, so the time is when the name was asked for.
    spoken_.push_back({Clock::now(), std::string(degree)});
    inner_.PlaySpeechSample(degree);
}

void TracingAudioDriver::Dispose()
{
    // Leaves everything recorded in place for the test to read.
    inner_.Dispose();
}

} // namespace Sorvane::Testing
