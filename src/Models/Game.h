#pragma once

#include "Models/AnswerState.h"
#include "Models/Chord.h"
#include "Models/ChordQuality.h"
#include "Models/DialogRequestedEventArgs.h"
#include "Models/GameMode.h"
#include "Models/GameSettings.h"
#include "Models/IModeResponse.h"
#include "Models/Key.h"
#include "Models/MelodyBarState.h"
#include "Models/ScaleMode.h"
#include "Platform/AnswerPromise.h"
#include "Platform/CancellationSource.h"
#include "Platform/Duration.h"
#include "Platform/Event.h"
#include "Platform/ObservableObject.h"
#include "Platform/Stopwatch.h"
#include "Platform/Subscription.h"
#include "Platform/Task.h"
#include "ViewModels/MultiSelectableItem.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Sorvane {

class InteractiveModeStats;
namespace Testing {
class GameProbe;
}
// A player of folk melodies. This program never builds one: the game keeps the bookkeeping that
// would drive it, and its slot stays empty.
class FolkMediaPlayer;

// The running game: what the views show about it, the latest settings, the answer intake, the
// tonic drone, and the start and stop of the mode loops. Everything runs on the UI thread; every
// wait of a running game resumes there.
class Game : public ObservableObject
{
public:
    using DegreeItems = MultiSelectableItemList<std::string>;
    using ChordQualityItems = MultiSelectableItemList<ChordQuality>;
    using AnswerSlot = AnswerPromise<ModeResponsePtr>;

    static constexpr ObservableProperty IsPlayingProperty{"IsPlaying"};
    static constexpr ObservableProperty AnswerStateProperty{"AnswerState"};
    static constexpr ObservableProperty TonicProperty{"Tonic"};
    static constexpr ObservableProperty ScaleModeProperty{"ScaleMode"};
    static constexpr ObservableProperty OctaveProperty{"Octave"};
    static constexpr ObservableProperty DroneVolumeProperty{"DroneVolume"};
    static constexpr ObservableProperty InteractiveModeRoundsProperty{"InteractiveModeRounds"};
    static constexpr ObservableProperty ChordQualityModeRoundsProperty{"ChordQualityModeRounds"};
    static constexpr ObservableProperty FolkMediaDurationProperty{"FolkMediaDuration"};
    static constexpr ObservableProperty FolkMediaProgressProperty{"FolkMediaProgress"};
    static constexpr ObservableProperty PlaybackSpeedProperty{"PlaybackSpeed"};
    static constexpr ObservableProperty MelodyBarStateProperty{"MelodyBarState"};
    static constexpr ObservableProperty GameResponseProperty{"GameResponse"};

    // The octave argument of PlayScaleNote that stands for the game's current octave.
    static constexpr std::int32_t kCurrentOctave = -1;
    // The other arguments of the round primitives, by name: whether the note is revealed on the
    // answer controls while it sounds; whether a Diatonics game sounds the degree alone or its
    // triad (other modes always sound the degree alone); and no cancellation source of the
    // note's own, so that its wait observes the running game's.
    static constexpr bool kHidden = true;
    static constexpr bool kShown = false;
    static constexpr bool kSingleNote = true;
    static constexpr bool kTriadInDiatonics = false;
    static constexpr std::nullptr_t kRunningGame = nullptr;
    // The octaves a random octave is drawn from, by a round and by the view model alike.
    static constexpr std::array<std::int32_t, 3> kRandomOctaves{3, 4, 5};

    Game();
    virtual ~Game();

    bool IsPlaying() const { return isPlaying_; }
    void SetIsPlaying(bool value);
    Sorvane::AnswerState AnswerState() const { return answerState_; }
    void SetAnswerState(Sorvane::AnswerState value);
    // A new tonic restarts the drone of a running game before its change is notified.
    Key Tonic() const { return tonic_; }
    void SetTonic(Key value);
    Sorvane::ScaleMode ScaleMode() const { return scaleMode_; }
    void SetScaleMode(Sorvane::ScaleMode value);
    std::int32_t Octave() const { return octave_; }
    void SetOctave(std::int32_t value);
    // A new volume restarts a sounding drone at that velocity before its change is notified.
    std::int32_t DroneVolume() const { return droneVolume_; }
    void SetDroneVolume(std::int32_t value);
    std::int32_t InteractiveModeRounds() const { return interactiveModeRounds_; }
    void SetInteractiveModeRounds(std::int32_t value);
    std::int32_t ChordQualityModeRounds() const { return chordQualityModeRounds_; }
    void SetChordQualityModeRounds(std::int32_t value);
    Duration FolkMediaDuration() const { return folkMediaDuration_; }
    void SetFolkMediaDuration(Duration value);
    Duration FolkMediaProgress() const { return folkMediaProgress_; }
    void SetFolkMediaProgress(Duration value);
    // A new speed first folds the time played at the old one into the folk position.
    float PlaybackSpeed() const { return playbackSpeed_; }
    void SetPlaybackSpeed(float value);
    // Compared by identity: every new state object is a change.
    const std::shared_ptr<const Sorvane::MelodyBarState>& MelodyBarState() const
    {
        return melodyBarState_;
    }
    void SetMelodyBarState(std::shared_ptr<const Sorvane::MelodyBarState> value);
    // The answer the controls reveal; compared by identity.
    const ModeResponsePtr& GameResponse() const { return gameResponse_; }
    void SetGameResponse(ModeResponsePtr value);

    // The user's last answer. Storing one of the kind the running game expects completes the
    // question it waits for, unless that question already has its answer. Nothing is notified.
    const ModeResponsePtr& UserResponse() const { return userResponse_; }
    void SetUserResponse(ModeResponsePtr value);

    // The latest settings; members are read afresh wherever a round needs them.
    const GameSettings& Settings() const { return settings_; }
    void ApplySettings(GameSettings settings);

    // The view model's option lists, shared with it rather than copied; the game only reads them.
    const std::shared_ptr<const DegreeItems>& Degrees() const { return degrees_; }
    void SetDegrees(std::shared_ptr<const DegreeItems> items);
    const std::shared_ptr<const ChordQualityItems>& ChordQualities() const
    {
        return chordQualities_;
    }
    void SetChordQualities(std::shared_ptr<const ChordQualityItems> items);

    // The labels of the selected degree options, in list order; computed on every read.
    std::vector<std::string> AllowedDegreeStrings() const;
    // Every mode but ChordQuality sounds the drone (also while no game runs).
    bool GameModeNeedsDrone() const;

    // The mode of the running game, taken from the settings at its start; none while idle.
    std::optional<GameMode> ActiveGameMode() const { return activeGameMode_; }
    // The kind of answer that completes a question of the running game; none while idle.
    std::optional<std::type_index> ExpectedResponseType() const { return expectedResponseType_; }

    // The answer slot of the question being awaited; a loop makes a new one for every question.
    const std::shared_ptr<AnswerSlot>& PendingAnswer() const { return pendingAnswer_; }
    // The Interactive or Diatonics question that waits for its answer, replayed by Repeat.
    const std::optional<std::string>& PendingQuizDegree() const { return pendingQuizDegree_; }
    // The melody whose answers are being collected, replayed by Repeat.
    const std::optional<std::vector<std::string>>& CurrentMelody() const { return currentMelody_; }
    // The quality of the last question chord; it outlives Stop.
    std::optional<ChordQuality> LastChordQuality() const { return lastChordQuality_; }

    // Cancels the running game; a new source for every start.
    const std::shared_ptr<CancellationSource>& GameCancellation() const
    {
        return gameCancellation_;
    }
    // Cancels a melody replay; a new source for every replay.
    const std::shared_ptr<CancellationSource>& RepeatCancellation() const
    {
        return repeatCancellation_;
    }
    // The tonic the last round saw, to notice a change that brings the cadence back.
    Key LastTonic() const { return lastTonic_; }
    bool CadencePlayed() const { return cadencePlayed_; }
    bool DroneSounding() const { return droneSounding_; }

    // Folk media bookkeeping. There is no folk player, so FolkMedia is always empty and a seek
    // changes nothing; the position still follows the speed changes.
    const std::shared_ptr<FolkMediaPlayer>& FolkMedia() const { return folkMedia_; }
    // Time since the folk position was last fixed: stopped at zero until the first speed change,
    // and again after every Stop.
    const Stopwatch& FolkClock() const { return folkClock_; }
    // Milliseconds of media position at the last restart of the folk clock.
    double FolkPosition() const { return folkPosition_; }
    std::int32_t FolkCursor() const { return folkCursor_; }
    bool FolkSeeked() const { return folkSeeked_; }
    // The melody file chosen in the folk database dialog; it outlives games.
    const std::optional<std::vector<std::uint8_t>>& FolkMelodyData() const
    {
        return folkMelodyData_;
    }
    void SetFolkMelodyData(std::optional<std::vector<std::uint8_t>> value)
    {
        folkMelodyData_ = std::move(value);
    }
    // Moves the folk media to a position in milliseconds; returns at once while there is none.
    void FolkMediaSeek(double positionMs);

    // Asks the user interface for a dialog; the scored loops send their statistics this way.
    Subscription SubscribeDialogNeeded(DialogRequestedEventHandler handler);

    // Sounds the drone on the tonic in octave 4 at the drone volume, when the settings and the
    // mode want one.
    void PlayDrone();

    // The Play and Stop buttons: stops a running game, or starts one and finishes with it.
    Task<void> TogglePlay();
    // Runs a game in the mode of the settings until it ends. A game that ends by failure, which
    // includes being stopped, leaves its message on one line of standard output and is stopped.
    Task<void> Start();
    // Ends the running game: every wait of it and of a melody replay ends inside this call, the
    // drone falls silent and the state the views show is reset. Harmless to repeat.
    void Stop();

    // Round primitives the mode loops are built from.

    // At the start of a round: a random tonic when the settings ask for one; a tonic different
    // from the last round's brings the cadence back when the settings ask for that.
    void MaybeChangeTonic();
    // A random octave of 3, 4 or 5 when the settings ask for one.
    void MaybeChangeOctave();
    // The cadence, unless it has sounded for this tonic already.
    Task<void> MaybePlayCadence();
    // "1", "4", "5", "1" as single notes of 500 ms each, each revealed while it sounds.
    Task<void> PlayCadence();
    // Plays a random allowed degree, as its triad in a Diatonics game, and gives its label.
    Task<std::string> PlayQuiz(bool hidden);
    // Plays a random allowed degree of the scale mode and gives its label.
    Task<std::string> PlayDiatonicQuizChord(bool hidden);
    // Plays one of the labels for 500 ms and gives it; "" at once and silently when there is none.
    Task<std::string> PlayRandomDegree(std::vector<std::string> labels, bool hidden);
    // The triad a degree sounds as in a Diatonics game; none for a single note, in other modes,
    // or for a degree that carries no triad in the scale mode.
    std::optional<Chord> GetPlaybackChord(
        std::string_view label, std::int32_t octave, bool singleNote) const;
    // Sounds a degree (or its triad) for the duration, revealed on the answer controls unless
    // hidden, and releases exactly what it sounded however the wait ends. Without a source of its
    // own the wait observes the running game's.
    Task<void> PlayScaleNote(std::string label, bool hidden, std::int32_t durationMs,
        std::int32_t octave, bool singleNote, std::shared_ptr<CancellationSource> cancellation);
    // The Repeat button: plays the question that waits for its answer again.
    Task<void> TryRepeatQuizAsync();

protected:
    // The loop of the mode a game was started in. It ends with a failure when the game is
    // stopped; a mode that has no loop finishes at once and the game plays on freely.
    virtual Task<void> RunGameLoop(GameMode mode);

private:
    // The round's state (pending answer and question, current melody, last chord, cadence) has
    // no public setter: only the loops and primitives write it, and tests that need a game in the
    // middle of a round reach it through this probe.
    friend class Testing::GameProbe;

    // The mode loops, one run per game, called only through RunGameLoop. Each takes a copy of its
    // game's cancellation source at the start and checks and cancels that copy, so that a run
    // never ends or changes a game started after it.

    // Interactive and Diatonics: name the degree (or the degree of the triad) that sounded;
    // twenty rounds with statistics. Ends without failure when nothing can be asked.
    Task<void> InteractiveGameLoop();
    // Name the quality of a chord on the tonic; twenty rounds with statistics.
    Task<void> ChordQualityGameLoop();
    // Answer every note of a random melody; ends without failure when no degree is allowed.
    Task<void> MelodyGameModeLoop();
    // A random degree, then its spoken name, until Stop.
    Task<void> PocketModeGameLoop();
    // The selected degrees in chromatic order, each shown while it sounds, until Stop.
    Task<void> CycleModeGameLoop();

    // A scored game ends after this many rounds.
    static constexpr std::int32_t kScoredRounds = 20;

    // A user's answer and the time it took, from the question to the answer.
    struct TimedAnswer
    {
        ModeResponsePtr Answer;
        Duration ResponseTime;
    };

    // A new answer slot, made the pending answer: the question the user's answers go to.
    std::shared_ptr<AnswerSlot> NewPendingAnswer();
    // Waits, without a time limit, for the answer to the question, timing it from this call.
    // Observes the run's cancellation.
    Task<TimedAnswer> WaitForTimedAnswer(
        std::shared_ptr<AnswerSlot> question, std::shared_ptr<CancellationSource> run);

    // After the twentieth scored round: the statistics go to the dialog handlers, if any, and the
    // run is cancelled. Throws the cancellation at once when a handler has started another game,
    // which the rest of the round must not touch.
    void EndScoredGame(const std::shared_ptr<CancellationSource>& run,
        std::shared_ptr<const InteractiveModeStats> stats);
    // The degree label of a circle-of-fifths segment; an index outside 0 to 11 throws
    // std::out_of_range.
    static std::string DegreeAtCircleIndex(std::int32_t index);
    // The answer as the kind the running mode expects; only that kind completes a question.
    template <typename Response>
    static const Response& AnswerAs(const ModeResponsePtr& answer)
    {
        const auto* response = dynamic_cast<const Response*>(answer.get());
        if (!response)
            throw std::logic_error("The answer is not of the kind the game asked for.");
        return *response;
    }
    // The melody note length of the settings; whole seconds from the slider.
    std::int32_t MelodyNoteGapMs() const;

    void OnPlaybackSpeedChanging(float oldSpeed, float newSpeed);

    void OnTonicChanged();
    void OnDroneVolumeChanged();
    void RestartDrone();
    Task<void> ReplayMelody();

    bool isPlaying_ = false;
    Sorvane::AnswerState answerState_ = Sorvane::AnswerState::Correct;
    Key tonic_ = Key::C;
    Sorvane::ScaleMode scaleMode_ = Sorvane::ScaleMode::Ionian;
    std::int32_t octave_ = 4;
    std::int32_t droneVolume_ = 100;
    std::int32_t interactiveModeRounds_ = 1;
    std::int32_t chordQualityModeRounds_ = 1;
    Duration folkMediaDuration_{};
    Duration folkMediaProgress_{};
    float playbackSpeed_ = 1.0f;
    std::shared_ptr<const Sorvane::MelodyBarState> melodyBarState_;
    ModeResponsePtr gameResponse_;

    ModeResponsePtr userResponse_;
    GameSettings settings_;
    std::optional<GameMode> activeGameMode_;
    std::shared_ptr<const DegreeItems> degrees_;
    std::shared_ptr<const ChordQualityItems> chordQualities_;
    std::optional<std::type_index> expectedResponseType_;
    std::shared_ptr<AnswerSlot> pendingAnswer_;
    std::optional<std::string> pendingQuizDegree_;
    std::optional<std::vector<std::string>> currentMelody_;
    std::optional<ChordQuality> lastChordQuality_;
    std::shared_ptr<CancellationSource> gameCancellation_;
    std::shared_ptr<CancellationSource> repeatCancellation_;
    Key lastTonic_ = Key::C;
    bool cadencePlayed_ = false;
    bool droneSounding_ = false;
    std::shared_ptr<FolkMediaPlayer> folkMedia_;
    Stopwatch folkClock_;
    double folkPosition_ = 0;
    std::int32_t folkCursor_ = 0;
    bool folkSeeked_ = false;
    std::optional<std::vector<std::uint8_t>> folkMelodyData_;
    Event<const DialogRequestedEventArgs&> dialogNeeded_;
};

} // namespace Sorvane
