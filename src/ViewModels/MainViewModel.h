#pragma once

#include "Models/ChordQuality.h"
#include "Models/DialogRequestedEventArgs.h"
#include "Models/Game.h"
#include "Models/GameMode.h"
#include "Models/Key.h"
#include "Models/ScaleMode.h"
#include "Platform/ObservableObject.h"
#include "Platform/Subscription.h"
#include "Platform/TaskScope.h"
#include "ViewModels/IDialogHost.h"
#include "ViewModels/MultiSelectableItem.h"
#include "ViewModels/ViewModelBase.h"

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Sorvane {

// The one view model of the program: it owns the game, keeps the user's settings and the degree
// and chord-quality options, hands the game a new settings record on every change of a setting,
// and keeps the degree options consistent with the scale mode. Its commands are fire-and-forget:
// nobody waits for them and their failures go nowhere. Everything runs on the UI thread.
class MainViewModel : public ViewModelBase
{
public:
    using DegreeItems = MultiSelectableItemList<std::string>;
    using ChordQualityItems = MultiSelectableItemList<ChordQuality>;

    static constexpr ObservableProperty ShouldSelectAllDegreesProperty{"ShouldSelectAllDegrees"};
    static constexpr ObservableProperty MelodyNoteCountProperty{"MelodyNoteCount"};
    static constexpr ObservableProperty MelodyNoteGapProperty{"MelodyNoteGap"};
    static constexpr ObservableProperty GameModeProperty{"GameMode"};
    static constexpr ObservableProperty UseRandomTonicProperty{"UseRandomTonic"};
    static constexpr ObservableProperty UseRandomOctaveProperty{"UseRandomOctave"};
    static constexpr ObservableProperty PlayCadenceOnKeyChangeProperty{"PlayCadenceOnKeyChange"};
    static constexpr ObservableProperty ResolveAfterRoundProperty{"ResolveAfterRound"};
    static constexpr ObservableProperty PlayDroneProperty{"PlayDrone"};

    // The flags derived from the game mode, in the order a change of mode notifies them.
    static constexpr std::array<std::string_view, 9> kModeFlagNames{"IsMelodyMode",
        "IsInteractiveMode", "IsFolkMode", "IsChordQualityMode", "HideCircleOfFifths",
        "GameModeNeedDroneControl", "GameModeNeedOctaveControl", "GameModeNeedScaleControl",
        "GameModeNeedTonicControl"};

    MainViewModel();
    ~MainViewModel();
    MainViewModel(const MainViewModel&) = delete;
    MainViewModel& operator=(const MainViewModel&) = delete;

    Sorvane::Game& Game() { return game_; }
    const Sorvane::Game& Game() const { return game_; }

    // The main view's dialog host, not owned; none until the main view is attached. Whoever sets
    // it clears it again before the host goes away.
    IDialogHost* DialogHost() const { return dialogHost_; }
    void SetDialogHost(IDialogHost* host) { dialogHost_ = host; }

    // The options, created once and shared with the game: the very same lists, never copies.
    // The lists never change; the options' flags do.
    const std::shared_ptr<const DegreeItems>& Degrees() const { return degrees_; }
    const std::shared_ptr<const ChordQualityItems>& ChordQualities() const
    {
        return chordQualities_;
    }

    // The settings. None is range-checked: the controls that set them keep them in range.
    bool ShouldSelectAllDegrees() const { return shouldSelectAllDegrees_; }
    void SetShouldSelectAllDegrees(bool value);
    std::int32_t MelodyNoteCount() const { return melodyNoteCount_; }
    void SetMelodyNoteCount(std::int32_t value);
    // Whole seconds.
    std::int32_t MelodyNoteGap() const { return melodyNoteGap_; }
    void SetMelodyNoteGap(std::int32_t value);
    Sorvane::GameMode GameMode() const { return gameMode_; }
    void SetGameMode(Sorvane::GameMode value);
    bool UseRandomTonic() const { return useRandomTonic_; }
    void SetUseRandomTonic(bool value);
    bool UseRandomOctave() const { return useRandomOctave_; }
    void SetUseRandomOctave(bool value);
    bool PlayCadenceOnKeyChange() const { return playCadenceOnKeyChange_; }
    void SetPlayCadenceOnKeyChange(bool value);
    bool ResolveAfterRound() const { return resolveAfterRound_; }
    void SetResolveAfterRound(bool value);
    bool PlayDrone() const { return playDrone_; }
    void SetPlayDrone(bool value);

    // Derived from the chosen game mode; computed on every read and notified by name when the
    // mode changes.
    bool IsMelodyMode() const { return gameMode_ == Sorvane::GameMode::Melody; }
    // Diatonics runs the same loop as Interactive and shows the same panels.
    bool IsInteractiveMode() const
    {
        return gameMode_ == Sorvane::GameMode::Interactive
            || gameMode_ == Sorvane::GameMode::Diatonics;
    }
    bool IsChordQualityMode() const { return gameMode_ == Sorvane::GameMode::ChordQuality; }
    bool HideCircleOfFifths() const { return gameMode_ == Sorvane::GameMode::ChordQuality; }
    bool GameModeNeedDroneControl() const { return gameMode_ != Sorvane::GameMode::ChordQuality; }
    bool GameModeNeedOctaveControl() const { return gameMode_ != Sorvane::GameMode::ChordQuality; }
    bool GameModeNeedScaleControl() const { return gameMode_ != Sorvane::GameMode::ChordQuality; }
    bool GameModeNeedTonicControl() const { return true; }
    // There is no folk mode to choose and no web build, so what these show never shows.
    bool IsFolkMode() const { return false; }
    bool IsWasm() const { return false; }

    // What the combo boxes offer; constant, so never notified.
    static std::array<Sorvane::GameMode, 7> GameModes() { return kAllGameModes; }
    static std::array<Sorvane::ScaleMode, 7> ScaleModes() { return kAllScaleModes; }
    // The tonics in semitone order from C.
    static const std::array<Key, 12>& Tonics();

    // Melody and Diatonics ask only degrees of the scale mode.
    static bool RequiresStrictScaleDegreeAdherence(std::optional<Sorvane::GameMode> mode);
    // The strict rule holds while a Melody or Diatonics game runs, whatever mode is chosen
    // meanwhile, and whenever one of those two is the chosen mode.
    bool ActiveGameModeNeedStrictScaleDegreeAdherence() const;

    // Hands the game a new settings record built from the current settings.
    void PushSettings();
    // Hands the game the option lists again (the same lists).
    void SyncDegrees();
    void SyncChordQualities();

    // The degree rules. Selects exactly the seven degrees of the scale mode, then applies
    // EnsureEnabledDegrees.
    void SetScaleMode(Sorvane::ScaleMode mode);
    // SetScaleMode with the game's scale mode.
    void ConfigureDiatonic();
    // Under the strict rule only the degrees of the game's scale mode are enabled, and the others
    // are deselected; otherwise every degree is enabled and the selection is kept.
    void EnsureEnabledDegrees();

    // A random tonic among the twelve for the game; it may be the current one.
    void SetRandomTonicManual();
    // A random octave of 3, 4 or 5 for the game.
    void SetRandomOctaveManual();

    // Commands. Each returns once the game's operation reaches its first wait; the rest runs on
    // as a detached task whose failure is dropped, and which is destroyed unresumed if it still
    // waits when the view model goes away.
    void Repeat();
    void TogglePlay();
    // A position in milliseconds, passed on to the game unchanged.
    void FolkMediaSeek(double milliseconds);
    // Shows the folk database dialog, when there is a dialog host.
    void OpenFoldDatabaseDialog();

    // The game's dialog requests go to the dialog host, with this view model as the dialog's data
    // context; a request made while there is no host is dropped.
    void GameDialogNeeded(const DialogRequestedEventArgs& request);

private:
    static std::shared_ptr<const DegreeItems> MakeDegrees();
    static std::shared_ptr<const ChordQualityItems> MakeChordQualities();

    void OnShouldSelectAllDegreesChanged(bool value);
    void OnGameModeChanged(Sorvane::GameMode oldMode, Sorvane::GameMode newMode);
    void OnUseRandomTonicChanged();
    void OnUseRandomOctaveChanged();
    void OnGamePropertyChanged(
        const ObservableObject& sender, const PropertyChangedEventArgs& args);
    void ShowDialog(const std::any& content);

    // Declared first: everything below may refer to it, and it goes last.
    Sorvane::Game game_;
    IDialogHost* dialogHost_ = nullptr;
    std::shared_ptr<const DegreeItems> degrees_;
    std::shared_ptr<const ChordQualityItems> chordQualities_;

    bool shouldSelectAllDegrees_ = true;
    std::int32_t melodyNoteCount_ = 3;
    std::int32_t melodyNoteGap_ = 1;
    Sorvane::GameMode gameMode_ = Sorvane::GameMode::Freeplay;
    bool useRandomTonic_ = false;
    bool useRandomOctave_ = false;
    bool playCadenceOnKeyChange_ = true;
    bool resolveAfterRound_ = true;
    bool playDrone_ = true;

    std::vector<Subscription> subscriptions_;
    // Declared last, so destroyed first: a command still waiting is destroyed without resuming
    // while the game it waits on is still whole.
    TaskScope commands_;
};

} // namespace Sorvane
