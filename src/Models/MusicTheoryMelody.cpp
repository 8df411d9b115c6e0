#include "Models/ArgumentOutOfRange.h"
#include "Models/MusicTheory.h"
#include "Platform/Contains.h"
#include "Platform/SharedRandom.h"

#include <algorithm>

namespace Sorvane::MusicTheory {

namespace {

// One of the allowed labels by a uniform draw. The draw is made first, as it always is, so an
// empty list fails after the same draws as a list index out of range would.
const std::string& DrawAllowed(const std::vector<std::string>& allowed)
{
    const int index = SharedRandom::Next(static_cast<int>(allowed.size()));
    if (index < 0 || static_cast<std::size_t>(index) >= allowed.size())
        throw ArgumentOutOfRange("There is no allowed degree at the drawn index.", "index");
    return allowed[static_cast<std::size_t>(index)];
}

// A draw below 2: 1 is up, 0 is down.
std::int32_t DrawDirection()
{
    return SharedRandom::Next(2) == 1 ? 1 : -1;
}

// The degree `places` positions from the label round the mode's seven; a label that is no degree
// of the mode counts as position -1.
std::string MoveBy(
    const std::vector<std::string>& degrees, std::string_view degree, std::int32_t places)
{
    const auto found = std::find(degrees.begin(), degrees.end(), degree);
    const auto p = found == degrees.end() ? -1 : static_cast<std::int32_t>(found - degrees.begin());
    const auto count = static_cast<std::int32_t>(degrees.size());
    const std::int32_t target = ((p + places) % count + count) % count;
    return degrees[static_cast<std::size_t>(target)];
}

} // namespace

std::vector<std::string> GenMelody(
    const std::vector<std::string>& allowed, std::int32_t noteCount, ScaleMode scaleMode)
{
    std::vector<std::string> melody;
    if (noteCount <= 0)
        return melody;
    melody.reserve(static_cast<std::size_t>(noteCount));
    melody.push_back(DrawAllowed(allowed));
    while (melody.size() < static_cast<std::size_t>(noteCount))
        melody.push_back(NextNote(melody.back(), scaleMode, allowed));
    return melody;
}

std::string NextNote(
    std::string_view previous, ScaleMode scaleMode, const std::vector<std::string>& allowed)
{
    const int r = SharedRandom::Next(100);
    std::string candidate;
    if (r < 10)
        candidate = previous;
    else if (r < 60)
        candidate = Step(previous, scaleMode);
    else if (r < 90)
        candidate = Leap(previous, scaleMode);
    else
        candidate = DrawAllowed(allowed);

    if (Contains(allowed, candidate))
        return candidate;
    return DrawAllowed(allowed);
}

std::string Step(std::string_view degree, ScaleMode scaleMode)
{
    const auto degrees = DegsForScaleMode(scaleMode);
    const std::int32_t direction = DrawDirection();
    return MoveBy(degrees, degree, direction);
}

std::string Leap(std::string_view degree, ScaleMode scaleMode)
{
    const auto degrees = DegsForScaleMode(scaleMode);
    const std::int32_t size = LeapSizes.at(static_cast<std::size_t>(SharedRandom::Next(3)));
    const std::int32_t direction = DrawDirection();
    return MoveBy(degrees, degree, direction * size);
}

} // namespace Sorvane::MusicTheory
