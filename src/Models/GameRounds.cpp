#include "Models/Game.h"

#include "Models/CircleIndexResponse.h"
#include "Models/InteractiveModeStatsDialogContent.h"
#include "Models/MusicTheory.h"
#include "Models/SharedAudioDriver.h"
#include "Platform/Contains.h"
#include "Platform/Delay.h"
#include "Platform/OperationCanceled.h"
#include "Platform/SharedRandom.h"
#include "Platform/Stopwatch.h"

#include <array>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Sorvane {

namespace {

constexpr std::array<std::string_view, 4> kCadenceDegrees{"1", "4", "5", "1"};
constexpr std::int32_t kCadenceNoteMs = 500;
constexpr std::int32_t kQuizNoteMs = 500;
constexpr std::int32_t kChordQualityReplayOctave = 4;

} // namespace

void Game::MaybeChangeTonic()
{
    if (settings_.RandomTonic)
        SetTonic(SharedRandom::DrawFrom(MusicTheory::ChromaticKeys));
    if (settings_.PlayCadenceOnKeyChange && lastTonic_ != tonic_)
        cadencePlayed_ = false;
    lastTonic_ = tonic_;
}

void Game::MaybeChangeOctave()
{
    if (settings_.RandomOctave)
        SetOctave(SharedRandom::DrawFrom(kRandomOctaves));
}

Task<void> Game::MaybePlayCadence()
{
    if (!cadencePlayed_)
        co_await PlayCadence();
}

Task<void> Game::PlayCadence()
{
    // Single notes even in a Diatonics game; a cadence cut short leaves itself to be played again.
    for (const auto degree : kCadenceDegrees)
        co_await PlayScaleNote(
            std::string(degree), kShown, kCadenceNoteMs, kCurrentOctave, kSingleNote, kRunningGame);
    cadencePlayed_ = true;
}

Task<std::string> Game::PlayQuiz(bool hidden)
{
    if (activeGameMode_ == GameMode::Diatonics) {
        auto label = co_await PlayDiatonicQuizChord(hidden);
        co_return label;
    }
    auto label = co_await PlayRandomDegree(AllowedDegreeStrings(), hidden);
    co_return label;
}

Task<std::string> Game::PlayDiatonicQuizChord(bool hidden)
{
    const auto modeDegrees = MusicTheory::DegsForScaleMode(scaleMode_);
    std::vector<std::string> candidates;
    for (auto& label : AllowedDegreeStrings()) {
        if (Contains(modeDegrees, label) && !Contains(candidates, label))
            candidates.push_back(std::move(label));
    }
    auto label = co_await PlayRandomDegree(std::move(candidates), hidden);
    co_return label;
}

Task<std::string> Game::PlayRandomDegree(std::vector<std::string> labels, bool hidden)
{
    if (gameCancellation_->IsCancellationRequested())
        throw OperationCanceled();
    if (labels.empty())
        co_return std::string();
    std::string label = SharedRandom::DrawFrom(labels);
    co_await PlayScaleNote(
        label, hidden, kQuizNoteMs, kCurrentOctave, kTriadInDiatonics, kRunningGame);
    co_return label;
}

std::optional<Chord> Game::GetPlaybackChord(
    std::string_view label, std::int32_t octave, bool singleNote) const
{
    if (activeGameMode_ != GameMode::Diatonics || singleNote)
        return std::nullopt;
    return MusicTheory::GetDiatonicChord(tonic_, label, scaleMode_, octave);
}

Task<void> Game::PlayScaleNote(std::string label, bool hidden, std::int32_t durationMs,
    std::int32_t octave, bool singleNote, std::shared_ptr<CancellationSource> cancellation)
{
    const auto source = cancellation ? std::move(cancellation) : gameCancellation_;
    if (source->IsCancellationRequested())
        throw OperationCanceled();

    // Read once, so that the release below matches what sounded even if the tonic, scale mode or
    // octave change while it sounds.
    const auto noteOctave = octave == kCurrentOctave ? octave_ : octave;
    const auto note = MusicTheory::GetNoteAtDegree(tonic_, label);
    const auto key = MusicTheory::ToMidiNote(tonic_, note, noteOctave);
    if (!hidden)
        SetGameResponse(
            CircleIndexResponse::Create(MusicTheory::GetCircleOfFifthsIndexFromNote(tonic_, note)));
    const auto chord = GetPlaybackChord(label, noteOctave, singleNote);
    if (chord)
        SharedAudioDriver::Get().PlayChord(*chord);
    else
        SharedAudioDriver::Get().PlayNote(key);

    // The release runs however the wait ends, but not from a destructor: a frame destroyed at
    // shut-down must not sound anything.
    std::exception_ptr failure;
    try {
        co_await Delay(std::chrono::milliseconds(durationMs), source->Token());
    } catch (...) {
        failure = std::current_exception();
    }
    if (chord)
        SharedAudioDriver::Get().ReleaseChord(*chord);
    else
        SharedAudioDriver::Get().ReleaseNote(key);
    if (!hidden)
        SetGameResponse(nullptr);
    if (failure)
        std::rethrow_exception(failure);
}

Task<void> Game::TryRepeatQuizAsync()
{
    if (!isPlaying_)
        co_return;
    // The mode chosen in the settings, not the one the running game was started in.
    const auto mode = settings_.Mode;
    if ((mode == GameMode::Interactive || mode == GameMode::Diatonics) && pendingQuizDegree_) {
        co_await PlayScaleNote(*pendingQuizDegree_, kHidden, kQuizNoteMs, kCurrentOctave,
            kTriadInDiatonics, kRunningGame);
    } else if (mode == GameMode::Melody && currentMelody_) {
        co_await ReplayMelody();
    } else if (activeGameMode_ == GameMode::ChordQuality && lastChordQuality_) {
        // Not released: the next chord silences it, as the question chord itself.
        SharedAudioDriver::Get().PlayChord(
            MusicTheory::BuildChord(tonic_, tonic_, *lastChordQuality_, kChordQualityReplayOctave));
    }
}

Task<void> Game::ReplayMelody()
{
    // The melody as it was asked; the loop may clear its own reference meanwhile.
    const auto melody = *currentMelody_;
    // A replay still running is cut short (its note released at once) before this one starts.
    const auto previous = repeatCancellation_;
    previous->Cancel();
    repeatCancellation_ = std::make_shared<CancellationSource>();
    // Both the gap and the source are read afresh for every note.
    for (const auto& label : melody)
        co_await PlayScaleNote(label, kHidden, MelodyNoteGapMs(), kCurrentOctave, kTriadInDiatonics,
            repeatCancellation_);
}

std::int32_t Game::MelodyNoteGapMs() const
{
    // The gap is in whole seconds; the product wraps rather than overflows for values no slider
    // gives.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(settings_.MelodyNoteGap) * 1000);
}

std::shared_ptr<Game::AnswerSlot> Game::NewPendingAnswer()
{
    auto question = AnswerSlot::Create();
    pendingAnswer_ = question;
    return question;
}

Task<Game::TimedAnswer> Game::WaitForTimedAnswer(
    std::shared_ptr<AnswerSlot> question, std::shared_ptr<CancellationSource> run)
{
    const auto clock = Stopwatch::StartNew();
    auto answer = co_await question->Wait(run->Token());
    co_return TimedAnswer{std::move(answer), clock.Elapsed()};
}

void Game::EndScoredGame(const std::shared_ptr<CancellationSource>& run,
    std::shared_ptr<const InteractiveModeStats> stats)
{
    if (dialogNeeded_.HasHandlers())
        dialogNeeded_.Raise(DialogRequestedEventArgs(
            std::make_shared<const InteractiveModeStatsDialogContent>(std::move(stats))));
    run->Cancel();
    // A handler may have stopped this game and started the next one, whose counter and answer
    // state the rest of this round must not touch.
    if (gameCancellation_ != run)
        throw OperationCanceled();
}

std::string Game::DegreeAtCircleIndex(std::int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= MusicTheory::DegreesByFifths.size())
        throw std::out_of_range("Index was outside the bounds of the array.");
    return std::string(MusicTheory::DegreesByFifths[static_cast<std::size_t>(index)]);
}

} // namespace Sorvane
