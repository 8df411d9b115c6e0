/*
 * Runs the ear-training game: it holds the settings, option lists and observable properties the
 * view binds to, keeps a drone sounding on the shared audio driver, and drives one mode's loop per
 * run. Start gives each run its own cancellation source, records which response type answers, and
 * awaits that mode's loop; SetUserResponse completes the pending answer when a response of that
 * type arrives. Stop cancels the run and any repeat, silences the drone and puts the per-run
 * properties back to their starting values.
 */
#include "Models/Game.h"

#include "Models/ChordQualityResponse.h"
#include "Models/CircleIndexResponse.h"
#include "Models/MusicTheory.h"
#include "Models/SharedAudioDriver.h"

#include <exception>
#include <iostream>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace Sorvane {

namespace {

// What a game uses before any view model has handed over its own settings.
GameSettings GameDefaultSettings()
{
    // Freeplay runs no loop, so a game started before settings arrive simply stays playing.
    constexpr auto mode = GameMode::Freeplay;
    constexpr bool randomTonic = false;
    constexpr bool randomOctave = false;
    constexpr std::int32_t melodyNoteCount = 2;
    constexpr bool playCadenceOnKeyChange = true;
    constexpr bool playDrone = true;
    constexpr std::int32_t melodyNoteGapSeconds = 1;
    constexpr bool resolveAfterRound = true;
    return GameSettings(mode, randomTonic, randomOctave, melodyNoteCount, playCadenceOnKeyChange,
        playDrone, melodyNoteGapSeconds, resolveAfterRound);
}

template <typename Items>
std::shared_ptr<const Items> Required(std::shared_ptr<const Items> items)
{
    // A null list throws; an empty one is accepted, so loops over the options never meet a null
    // list.
    if (!items)
        throw std::invalid_argument("The game needs a list of options, even an empty one.");
    return items;
}

} // namespace

// Empty option lists and live cancellation sources from the start let Stop and
// AllowedDegreeStrings run before any setter.
Game::Game()
    : melodyBarState_(std::make_shared<Sorvane::MelodyBarState>())
    , settings_(GameDefaultSettings())
    , degrees_(std::make_shared<DegreeItems>())
    , chordQualities_(std::make_shared<ChordQualityItems>())
    , gameCancellation_(std::make_shared<CancellationSource>())
    , repeatCancellation_(std::make_shared<CancellationSource>())
{ }

Game::~Game() = default;

void Game::SetIsPlaying(bool value)
{
    SetProperty(isPlaying_, value, IsPlayingProperty);
}

void Game::SetAnswerState(Sorvane::AnswerState value)
{
    SetProperty(answerState_, value, AnswerStateProperty);
}

void Game::SetTonic(Key value)
{
    SetProperty(tonic_, value, TonicProperty, [this] { OnTonicChanged(); });
}

void Game::SetScaleMode(Sorvane::ScaleMode value)
{
    SetProperty(scaleMode_, value, ScaleModeProperty);
}

void Game::SetOctave(std::int32_t value)
{
    SetProperty(octave_, value, OctaveProperty);
}

void Game::SetDroneVolume(std::int32_t value)
{
    SetProperty(droneVolume_, value, DroneVolumeProperty, [this] { OnDroneVolumeChanged(); });
}

void Game::SetInteractiveModeRounds(std::int32_t value)
{
    SetProperty(interactiveModeRounds_, value, InteractiveModeRoundsProperty);
}

void Game::SetChordQualityModeRounds(std::int32_t value)
{
    SetProperty(chordQualityModeRounds_, value, ChordQualityModeRoundsProperty);
}

void Game::SetFolkMediaDuration(Duration value)
{
    SetProperty(folkMediaDuration_, value, FolkMediaDurationProperty);
}

void Game::SetFolkMediaProgress(Duration value)
{
    SetProperty(folkMediaProgress_, value, FolkMediaProgressProperty);
}

void Game::SetMelodyBarState(std::shared_ptr<const Sorvane::MelodyBarState> value)
{
    SetProperty(melodyBarState_, std::move(value), MelodyBarStateProperty);
}

void Game::SetGameResponse(ModeResponsePtr value)
{
    SetProperty(gameResponse_, std::move(value), GameResponseProperty);
}

void Game::SetUserResponse(ModeResponsePtr value)
{
    userResponse_ = value;
    // The response is stored whatever happens; it answers only while a run expects a type and an
    // answer is pending.
    if (!value || !expectedResponseType_ || !pendingAnswer_)
        return;
    // Only the kind the running game asks for answers it; TrySetResult keeps the first answer.
    // The kind is read off a reference: typeid of an expression that calls a function would
    // evaluate it, which compilers rightly warn about.
    const IModeResponse& response = *value;
    if (std::type_index(typeid(response)) == *expectedResponseType_)
        pendingAnswer_->TrySetResult(std::move(value));
}

void Game::ApplySettings(GameSettings settings)
{
    settings_ = settings;
    // The drone starts only while playing and not already sounding; turning it off silences it at
    // once. A changed Mode takes effect at the next Start, which is where activeGameMode_ is set.
    if (settings_.PlayDrone && !droneSounding_ && isPlaying_)
        PlayDrone();
    if (!settings_.PlayDrone) {
        droneSounding_ = false;
        SharedAudioDriver::Get().StopDrone();
    }
}

void Game::SetDegrees(std::shared_ptr<const DegreeItems> items)
{
    degrees_ = Required(std::move(items));
}

void Game::SetChordQualities(std::shared_ptr<const ChordQualityItems> items)
{
    chordQualities_ = Required(std::move(items));
}

std::vector<std::string> Game::AllowedDegreeStrings() const
{
    // Labels of the selected items in list order; empty when nothing is selected.
    std::vector<std::string> labels;
    for (const auto& item : *degrees_) {
        if (item->IsSelected())
            labels.push_back(item->Label());
    }
    return labels;
}

bool Game::GameModeNeedsDrone() const
{
    // While stopped the mode is empty, which also counts as needing a drone.
    return activeGameMode_ != GameMode::ChordQuality;
}

Subscription Game::SubscribeDialogNeeded(DialogRequestedEventHandler handler)
{
    return dialogNeeded_.Subscribe(std::move(handler));
}

void Game::PlayDrone()
{
    if (!settings_.PlayDrone || !GameModeNeedsDrone())
        return;
    droneSounding_ = true;
    // Always the tonic of octave 4, whatever octave the game plays in.
    const auto key = MusicTheory::ToMidiNote(tonic_, Sorvane::ToString(tonic_), 4);
    SharedAudioDriver::Get().StartDrone(key, droneVolume_);
}

void Game::RestartDrone()
{
    // Stopping first lets PlayDrone pick up the new tonic or volume; if the drone setting or the
    // mode forbids it, it stays silent.
    droneSounding_ = false;
    SharedAudioDriver::Get().StopDrone();
    PlayDrone();
}

void Game::OnTonicChanged()
{
    if (settings_.PlayDrone && isPlaying_)
        RestartDrone();
}

void Game::OnDroneVolumeChanged()
{
    // A volume change while silent only takes effect at the next start.
    if (droneSounding_)
        RestartDrone();
}

Task<void> Game::TogglePlay()
{
    if (isPlaying_) {
        Stop();
        co_return;
    }
    co_await Start();
}

Task<void> Game::Start()
{
    // This run's own source: a run that fails after another game has started must not stop it.
    const auto cancellation = std::make_shared<CancellationSource>();
    // Stop cancels whichever source is current, so it reaches this run until another Start
    // replaces it.
    gameCancellation_ = cancellation;
    std::optional<std::string> failure;
    try {
        SetIsPlaying(true);
        activeGameMode_ = settings_.Mode;
        PlayDrone();
        // Chord-quality mode is answered by a ChordQualityResponse; every other mode by a
        // CircleIndexResponse.
        expectedResponseType_ = *activeGameMode_ == GameMode::ChordQuality
            ? std::type_index(typeid(ChordQualityResponse))
            : std::type_index(typeid(CircleIndexResponse));
        co_await RunGameLoop(settings_.Mode);
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "The game failed.";
    }
    // A loop that ends normally leaves the game playing; only a failure stops it here.
    if (!failure)
        co_return;
    std::cout << *failure << std::endl;
    // Another Start since this run began owns the current source, and a late failure here must not
    // stop that game.
    if (gameCancellation_ == cancellation)
        Stop();
}

Task<void> Game::RunGameLoop(GameMode mode)
{
    // Interactive and Diatonics share one loop.
    switch (mode) {
    case GameMode::Pocketmode:
        co_await PocketModeGameLoop();
        break;
    case GameMode::Interactive:
    case GameMode::Diatonics:
        co_await InteractiveGameLoop();
        break;
    case GameMode::Melody:
        co_await MelodyGameModeLoop();
        break;
    case GameMode::ChordQuality:
        co_await ChordQualityGameLoop();
        break;
    case GameMode::Cycle:
        co_await CycleModeGameLoop();
        break;
    case GameMode::Freeplay:
    default:
        // Nothing to ask: the user plays freely on the answer controls until Stop.
        break;
    }
}

void Game::Stop()
{
    // Held while cancelling: what unwinds inside Cancel() may run Stop again.
    const auto game = gameCancellation_;
    game->Cancel();
    const auto repeat = repeatCancellation_;
    repeat->Cancel();
    activeGameMode_.reset();
    // Without an expected type, later user responses are only stored.
    expectedResponseType_.reset();
    droneSounding_ = false;
    SharedAudioDriver::Get().StopDrone();
    SetIsPlaying(false);
    folkClock_.Reset();
    folkMedia_.reset();
    SetAnswerState(Sorvane::AnswerState::Neutral);
    SetFolkMediaDuration(Duration::zero());
    SetFolkMediaProgress(Duration::zero());
    // The round counters go back to 1.
    SetInteractiveModeRounds(1);
    SetChordQualityModeRounds(1);
    pendingQuizDegree_.reset();
    folkCursor_ = 0;
    currentMelody_.reset();
    // A fresh, empty bar state replaces the last melody's.
    SetMelodyBarState(std::make_shared<Sorvane::MelodyBarState>());
    cadencePlayed_ = false;
    SetGameResponse(nullptr);
}

} // namespace Sorvane
