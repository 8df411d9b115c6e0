/*
 * Records on the steady clock what a running game shows and asks, and provides the event-loop
 * waits the end-to-end tests use. Notified changes arrive through the property-changed
 * subscription: a new circle-index response closes the open shown stretch and opens another, and
 * each answer-state change is logged. What the game does not notify is polled every 2 ms by
 * Sample. Sample logs only the moment a question or melody appears, and each change of the answer
 * slot's address.
 */
#include "GameWatch.h"

#include "Models/ChordQualityResponse.h"
#include "Models/CircleIndexResponse.h"
#include "Models/Game.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace Sorvane::Testing {

GameWatch::GameWatch(Game& game)
    : game_(game)
{
    subscription_ = game_.SubscribePropertyChanged(
        [this](const ObservableObject&, const PropertyChangedEventArgs& args) {
            const auto now = Clock::now();
            if (args.PropertyName == Game::GameResponseProperty.Name()) {
                // Any change of response closes the open stretch, even a change to a response that
                // is not a circle index.
                if (!shown_.empty() && !shown_.back().to)
                    shown_.back().to = now;
                const auto* circle =
                    dynamic_cast<const CircleIndexResponse*>(game_.GameResponse().get());
                if (circle)
                    shown_.push_back({now, std::nullopt, circle->Index()});
            } else if (args.PropertyName == Game::AnswerStateProperty.Name()) {
                answerStates_.push_back({now, game_.AnswerState()});
            }
        });
    // A precise 2 ms timer keeps sample stamps close to the moments they record; a coarse timer
    // may fire several milliseconds late.
    sampler_.setTimerType(Qt::PreciseTimer);
    sampler_.setInterval(2);
    connect(&sampler_, &QTimer::timeout, this, &GameWatch::Sample);
    sampler_.start();
    // Starts from the slot already in place, so that slot is not logged as a new chord at the
    // first sample.
    lastSlot_ = game_.PendingAnswer().get();
}

GameWatch::~GameWatch() = default;

std::vector<GameWatch::Shown> GameWatch::ShownSince(Clock::time_point moment) const
{
    std::vector<Shown> since;
    for (const Shown& shown : shown_) {
        // A stretch that was already open at the moment is left out, even if it lasts past the
        // moment.
        if (shown.from >= moment)
            since.push_back(shown);
    }
    return since;
}

void GameWatch::Clear()
{
    // The last slot and the waiting flags are kept, so a question, melody or slot already present
    // when the log is cleared is not logged again.
    shown_.clear();
    questions_.clear();
    melodies_.clear();
    chords_.clear();
    answerStates_.clear();
}

void GameWatch::Sample()
{
    const auto now = Clock::now();
    const auto& question = game_.PendingQuizDegree();
    // Only the sample where the question first appears logs it; later samples add nothing while it
    // stays pending, and a new entry is logged only after it has cleared.
    if (question && !questionWaiting_)
        questions_.push_back({now, *question});
    questionWaiting_ = question.has_value();

    const auto& melody = game_.CurrentMelody();
    if (melody && !melodyWaiting_)
        melodies_.push_back({now, *melody});
    melodyWaiting_ = melody.has_value();

    const void* slot = game_.PendingAnswer().get();
    // Slots are compared by address alone, so a new slot counts as a new chord even when its
    // quality equals the last one.
    if (slot != lastSlot_) {
        lastSlot_ = slot;
        chords_.push_back({now, game_.LastChordQuality()});
    }
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    // The event loop runs on all the while, so the game plays in time. (QTest's own waits sleep
    // ten milliseconds between rounds of events, which would make it late.)
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer wake;
    // The timer ensures that WaitForMoreEvents returns at least every 2 ms, so the condition and
    // the timeout are checked again even when nothing else happens.
    wake.start(2);
    while (!condition()) {
        // On timeout the condition is checked once more, so a condition that became true during
        // the last round still counts.
        if (elapsed.hasExpired(timeout.count()))
            return condition();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // What a widget gave up with deleteLater goes as it would in the program's event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void Pass(std::chrono::milliseconds time)
{
    const auto until = GameWatch::Clock::now() + time;
    // The timeout is a second longer than the time, so the wait ends on the clock condition and
    // the timeout only serves as a backstop.
    WaitUntil([&] { return GameWatch::Clock::now() >= until; }, time + std::chrono::seconds(1));
}

} // namespace Sorvane::Testing
