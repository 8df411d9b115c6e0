/*
 * Implements the shared checks of the degree-mode end-to-end tests. Each check compares what the
 * GameWatch saw shown on the circle, and what the sink heard, with the degree, tonic and octave.
 * When triads_ is set, the mode's triads are used as well. Tests call ExpectCadence once after
 * Play, then ExpectQuestion and AnswerQuestion for each round in turn. AnswerQuestion waits for
 * its round to end before the next question is awaited.
 */
#include "DegreeGameTest.h"

#include "Music.h"

#include "Models/Game.h"
#include "Support/Screenshots.h"
#include "ViewModels/MainViewModel.h"

#include <array>

namespace Sorvane::Testing {

using namespace std::chrono_literals;
using Music::KeyOf;
using Music::SegmentOf;

void DegreeGameTest::ExpectDegree(Clock::time_point from, Clock::time_point to,
    const std::string& degree, int octave, const std::string& what)
{
    // A triad is expected only when triads_ is set and DiatonicTriad finds one for this degree;
    // otherwise the single note is expected.
    if (triads_) {
        if (const auto triad = Music::DiatonicTriad(tonic_, degree, *triads_, octave)) {
            // The tonic's key in this octave is passed as the lowest key the chord check looks at.
            ExpectKeys(from, to, *triad, KeyOf(tonic_, "1", octave), what + " (triad)");
            return;
        }
    }
    ExpectKey(from, to, KeyOf(tonic_, degree, octave), what);
}

void DegreeGameTest::ExpectCadence(Clock::time_point since)
{
    const auto shown = Watch().ShownSince(since);
    // ASSERT returns from this function only, so a missing cadence fails the test but the caller
    // keeps running.
    ASSERT_GE(shown.size(), 4U) << "no cadence was shown";
    const std::array<std::string, 4> roots{"1", "4", "5", "1"};
    for (std::size_t i = 0; i < roots.size(); ++i) {
        const std::string what = "cadence note " + std::to_string(i + 1) + " (" + roots[i] + ")";
        EXPECT_EQ(shown[i].index, SegmentOf(roots[i])) << what;
        ExpectLength(shown[i], 500ms, what);
        // Single notes, also where the questions are triads.
        if (shown[i].to)
            ExpectKey(shown[i].from, *shown[i].to, KeyOf(tonic_, roots[i], octave_), what);
    }
}

GameWatch::Question DegreeGameTest::ExpectQuestion(std::size_t number)
{
    EXPECT_TRUE(WaitUntil([&] { return Watch().Questions().size() >= number; }, 10s))
        << "question " << number << " was not asked";
    // The timeout is already recorded above; an empty question is returned so the indexing below
    // never runs past the end.
    if (Watch().Questions().size() < number)
        return {};
    const auto question = Watch().Questions()[number - 1];
    // Questions are heard but not shown, so nothing may appear on the circle in the 500 ms before
    // the answer is awaited.
    EXPECT_TRUE(Watch().ShownSince(question.at - 500ms).empty()) << "the question was shown";
    ExpectDegree(question.at - 500ms, question.at, question.degree, octave_,
        "question " + std::to_string(number) + " (" + question.degree + ")");
    return question;
}

DegreeGameTest::Answer DegreeGameTest::AnswerQuestion(
    const GameWatch::Question& question, bool right, const QString& screenshot)
{
    const int expected = SegmentOf(question.degree);
    // A wrong answer five segments on: never the right one.
    const int clicked = right ? expected : (expected + 5) % 12;
    const auto answered = Clock::now();
    Ui().ClickSegment(clicked);
    // The label given is read from the degrees in circle order at the clicked segment.
    const Answer answer{question.degree, right, std::string(Music::kDegreesByFifths[clicked])};

    EXPECT_TRUE(WaitUntil([&] { return GameState().AnswerState() != AnswerState::Neutral; }, 2s));
    EXPECT_EQ(GameState().AnswerState(), right ? AnswerState::Correct : AnswerState::Incorrect);
    if (!screenshot.isEmpty()) {
        // Waits for the response to appear before the screenshot; a timeout here is not counted as
        // a failure.
        WaitUntil([&] { return GameState().GameResponse() != nullptr; }, 2s);
        SaveScreenshot(Ui().Window(), screenshot);
    }
    // The round ends when the next one begins, or when the game ends after the twentieth.
    EXPECT_TRUE(WaitUntil([&] { return GameState().AnswerState() == AnswerState::Neutral; }, 5s));
    const auto shown = Watch().ShownSince(answered);
    if (right) {
        // The answer stays shown for a second, then the degree resolves where it has to.
        EXPECT_TRUE(!shown.empty() && shown[0].index == expected) << "the answer was not shown";
        if (!shown.empty())
            ExpectLength(shown[0], 1000ms, "the revealed answer");
        // A degree with no resolution shows only the answer, so exactly one entry is expected.
        const auto resolution = Music::ResolutionOf(question.degree);
        if (!resolution) {
            EXPECT_EQ(shown.size(), 1U) << question.degree << " resolved";
            return answer;
        }
        const std::string what = question.degree + " resolving to " + resolution->target;
        EXPECT_EQ(shown.size(), 2U) << what;
        if (shown.size() < 2)
            return answer;
        EXPECT_EQ(shown[1].index, SegmentOf(resolution->target)) << what;
        ExpectLength(shown[1], 500ms, what);
        if (shown[1].to)
            ExpectDegree(shown[1].from, *shown[1].to, resolution->target,
                octave_ + (resolution->octaveUp ? 1 : 0), what);
        return answer;
    }
    // After a wrong answer the right degree sounds five times after a pause, shown each time.
    EXPECT_EQ(shown.size(), 5U) << "replays of " << question.degree;
    if (!shown.empty()) {
        // The replays must begin about 400 ms after the click, within 80 ms either way.
        const auto pause =
            std::chrono::duration_cast<std::chrono::milliseconds>(shown[0].from - answered);
        EXPECT_NEAR(double(pause.count()), 400.0, 80.0) << "the pause before the replays";
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const std::string what = "replay " + std::to_string(i + 1) + " of " + question.degree;
        EXPECT_EQ(shown[i].index, expected) << what;
        // Each of the five replays is shown for 200 ms and must sound the asked degree.
        ExpectLength(shown[i], 200ms, what);
        if (shown[i].to)
            ExpectDegree(shown[i].from, *shown[i].to, question.degree, octave_, what);
    }
    return answer;
}

std::set<std::string> DegreeGameTest::SelectedDegrees() const
{
    std::set<std::string> selected;
    // Reads the selection from the view model, not from the check boxes.
    for (const auto& item : *ViewModelState().Degrees()) {
        if (item->IsSelected())
            selected.insert(item->Label());
    }
    return selected;
}

} // namespace Sorvane::Testing
