#pragma once

#include "Models/AnswerState.h"
#include "Models/ChordQuality.h"
#include "Platform/Subscription.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace Sorvane {
class Game;
}

namespace Sorvane::Testing {

// Watches a running game without touching it, so a test can tell what the game asked and when
// it sounded what: every notified change of the state the views show, stamped on the steady
// clock, and the round's plain state (the question waiting, the melody being answered, the last
// chord) sampled every two milliseconds, since nothing notifies it.
class GameWatch final : public QObject
{
public:
    using Clock = std::chrono::steady_clock;

    // A stretch during which the game showed a segment of the circle: a shown note.
    struct Shown
    {
        Clock::time_point from;
        std::optional<Clock::time_point> to;
        int index = 0;
    };
    // A question that began to wait for its answer: its note has just ended.
    struct Question
    {
        Clock::time_point at;
        std::string degree;
    };
    struct Melody
    {
        Clock::time_point at;
        std::vector<std::string> degrees;
    };
    // A new answer slot: in ChordQuality the question chord is struck at that moment.
    struct Chord
    {
        Clock::time_point at;
        std::optional<ChordQuality> quality;
    };
    struct State
    {
        Clock::time_point at;
        AnswerState state;
    };

    explicit GameWatch(Game& game);
    ~GameWatch() override;

    const std::vector<Shown>& ShownSegments() const { return shown_; }
    const std::vector<Question>& Questions() const { return questions_; }
    const std::vector<Melody>& Melodies() const { return melodies_; }
    const std::vector<Chord>& Chords() const { return chords_; }
    const std::vector<State>& AnswerStates() const { return answerStates_; }

    // The shown stretches that began at or after a moment.
    std::vector<Shown> ShownSince(Clock::time_point moment) const;

    // Forgets everything seen so far.
    void Clear();

private:
    void Sample();

    Game& game_;
    Subscription subscription_;
    QTimer sampler_;
    std::vector<Shown> shown_;
    std::vector<Question> questions_;
    std::vector<Melody> melodies_;
    std::vector<Chord> chords_;
    std::vector<State> answerStates_;
    const void* lastSlot_ = nullptr;
    bool questionWaiting_ = false;
    bool melodyWaiting_ = false;
};

// Runs the event loop until the condition holds or the time is up; gives whether it held.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout);
// Runs work on a thread of its own while the event loop runs on, and gives its result: the
// analysis of a recording takes long enough to make a game late if it ran on the GUI thread.
template <typename Work>
auto OffTheEventLoop(Work work)
{
    auto result = std::async(std::launch::async, std::move(work));
    WaitUntil([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        std::chrono::minutes(2));
    return result.get();
}
// Runs the event loop for a while.
void Pass(std::chrono::milliseconds time);

} // namespace Sorvane::Testing
