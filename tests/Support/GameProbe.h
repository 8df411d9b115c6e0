#pragma once

#include "Models/ChordQuality.h"
#include "Models/Game.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Sorvane::Testing {

// Writes the state of a game that only the game's own loops and round primitives write, so that
// a test can put a game in the middle of a round (a question waiting, a melody collected, the
// cadence played) without playing up to it.
class GameProbe
{
public:
    explicit GameProbe(Game& game)
        : game_(game)
    { }

    void SetPendingAnswer(std::shared_ptr<Game::AnswerSlot> value)
    {
        game_.pendingAnswer_ = std::move(value);
    }
    void SetPendingQuizDegree(std::optional<std::string> value)
    {
        game_.pendingQuizDegree_ = std::move(value);
    }
    void SetCurrentMelody(std::optional<std::vector<std::string>> value)
    {
        game_.currentMelody_ = std::move(value);
    }
    void SetLastChordQuality(std::optional<ChordQuality> value) { game_.lastChordQuality_ = value; }
    void SetCadencePlayed(bool value) { game_.cadencePlayed_ = value; }

private:
    Game& game_;
};

} // namespace Sorvane::Testing
