#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace Sorvane::Testing {

// The embedded spoken name of a degree as the sink would play it: its WAV file's samples, brought
// to the recording's rate. Empty when there is no sample for the label.
std::vector<float> SpokenName(std::string_view degree, int rate);

// How much of a recording is the spoken name of a degree: the largest normalised correlation of
// the name's waveform with the recording, over every place where the name could start in the
// first second of the recording. 1 is the very same sound; other words, or notes, come far lower.
// Slow (a fraction of a second): for use once the game has stopped.
double SpokenNameLikeness(std::span<const float> recording, std::string_view degree, int rate);

} // namespace Sorvane::Testing
