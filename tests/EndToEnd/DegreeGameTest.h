#pragma once

#include "EndToEndTest.h"

#include "Models/Key.h"
#include "Models/ScaleMode.h"

#include <QString>

#include <optional>
#include <set>
#include <string>

namespace Sorvane::Testing {

// Rounds of the degree modes (Interactive, Diatonics) played and heard: the cadence, the
// questions, the answers on the circle, the reveal, the resolution or the replays.
class DegreeGameTest : public EndToEndTest
{
protected:
    struct Answer
    {
        std::string asked;
        bool right = false;
        std::string given;
    };

    // The key the game plays in, and in Diatonics the scale mode whose triads sound.
    Key tonic_ = Key::C;
    int octave_ = 4;
    std::optional<ScaleMode> triads_;

    // Expects the degree to have sounded between the two moments in the octave: a single note,
    // or in Diatonics its triad where it has one in the mode.
    void ExpectDegree(Clock::time_point from, Clock::time_point to, const std::string& degree,
        int octave, const std::string& what);
    // The cadence that opens a game: "1", "4", "5", "1", single notes of 500 ms in a row, each
    // shown on the circle while it sounds.
    void ExpectCadence(Clock::time_point since);
    // Waits for the question with this number (from 1) of the game and checks that it sounded,
    // hidden, in the 500 ms before it began to wait for its answer.
    GameWatch::Question ExpectQuestion(std::size_t number);
    // Clicks the right segment or a wrong one, and checks what follows until the next round
    // begins. With a name, the window is saved as a screenshot while the answer is revealed.
    Answer AnswerQuestion(
        const GameWatch::Question& question, bool right, const QString& screenshot = {});
    // The labels of the degree options that are selected.
    std::set<std::string> SelectedDegrees() const;
};

} // namespace Sorvane::Testing
