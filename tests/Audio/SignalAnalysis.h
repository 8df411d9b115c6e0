#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace Sorvane::Testing {

// The fundamental frequency of a periodic sound in Hz: the frequency of its lowest partial, found
// near the period that the YIN difference function gives (which is never an upper partial). Half
// a second of sound gives it to a fraction of a cent. 0 when nothing periodic is found.
double Fundamental(std::span<const float> samples, int sampleRate);

// The first sample from which a 10 ms stretch is louder than the threshold (in dB relative to
// full scale), looked for in steps of 2.5 ms; none when nothing is.
std::optional<std::size_t> Onset(
    std::span<const float> samples, double thresholdDb, int sampleRate);

// The level of the whole signal, in dB relative to full scale (-inf for silence).
double RmsDb(std::span<const float> samples);

// The amplitude of one frequency in the signal, in dB relative to full scale, through a
// Hann-windowed Goertzel filter: a partial a few Hz away barely counts.
double ToneDb(std::span<const float> samples, double frequency, int sampleRate);

// A key's frequency in equal temperament, A4 (key 69) at 440 Hz.
double KeyFrequency(int key);

// The distance between two frequencies in cents.
double Cents(double frequency, double reference);

} // namespace Sorvane::Testing
