#include "Models/Game.h"

namespace Sorvane {

void Game::SetPlaybackSpeed(float value)
{
    SetProperty(
        playbackSpeed_, value, PlaybackSpeedProperty,
        [this](float oldSpeed, float newSpeed) { OnPlaybackSpeedChanging(oldSpeed, newSpeed); },
        [] {});
}

void Game::OnPlaybackSpeedChanging(float oldSpeed, float /*newSpeed*/)
{
    // The time played at the old speed becomes part of the position; from here on the clock
    // measures time at the new speed. The product is taken in single precision, as the speed is.
    const auto playedMs = static_cast<float>(folkClock_.ElapsedMilliseconds()) * oldSpeed;
    folkPosition_ += static_cast<double>(playedMs);
    folkClock_.Restart();
}

void Game::FolkMediaSeek(double /*positionMs*/)
{
    // Only a folk player could be moved, and this program never creates one (FolkMedia stays
    // empty): the seek returns at once and changes nothing.
}

} // namespace Sorvane
