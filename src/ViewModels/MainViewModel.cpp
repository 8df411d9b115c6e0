/*
 * Wires the view model to its game: the constructor builds one degree option per label of
 * MusicTheory::ChromaticDegrees and one option per chord quality, subscribes to each option and to
 * the game, and then hands the game its first settings and both lists. Every setter stores through
 * SetProperty with a hook; most hooks only rebuild the GameSettings record, while the mode,
 * random-tonic, random-octave and select-all hooks also adjust the degree options or draw a tonic
 * or octave. Whenever the game reports a new scale mode, the degree selection is redone from it.
 */
#include "ViewModels/MainViewModel.h"

#include "Models/GameSettings.h"
#include "Models/MusicTheory.h"
#include "Platform/Contains.h"
#include "Platform/SharedRandom.h"

#include <utility>

namespace Sorvane {

MainViewModel::MainViewModel()
{
    // The game exists already (it is the first member); the options come next, then the
    // subscriptions, and only then does the game get its first settings and the options.
    degrees_ = MakeDegrees();
    chordQualities_ = MakeChordQualities();

    // The settings hold their initial values from their initialisers: no setter has run, so no
    // hook and no notification.
    for (const auto& item : *degrees_)
        subscriptions_.push_back(item->SubscribePropertyChanged(
            [this](const ObservableObject&, const PropertyChangedEventArgs&) { SyncDegrees(); }));
    // The hook ignores which property changed: a label, flag or selection change on any one option
    // hands the game the whole list again.
    for (const auto& item : *chordQualities_)
        subscriptions_.push_back(item->SubscribePropertyChanged(
            [this](const ObservableObject&, const PropertyChangedEventArgs&) {
                SyncChordQualities();
            }));
    // The lambdas capture this; subscriptions_ is declared after game_, so it is destroyed before
    // the game it subscribes to.
    subscriptions_.push_back(game_.SubscribeDialogNeeded(
        [this](const DialogRequestedEventArgs& request) { GameDialogNeeded(request); }));
    subscriptions_.push_back(game_.SubscribePropertyChanged(
        [this](const ObservableObject& sender, const PropertyChangedEventArgs& args) {
            OnGamePropertyChanged(sender, args);
        }));

    // The first record carries the field defaults: Freeplay, three notes, a one-second gap, no
    // random tonic or octave, and cadence, resolution and drone on.
    PushSettings();
    SyncDegrees();
    SyncChordQualities();
}

MainViewModel::~MainViewModel() = default;

std::shared_ptr<const MainViewModel::DegreeItems> MainViewModel::MakeDegrees()
{
    auto items = std::make_shared<DegreeItems>();
    items->reserve(MusicTheory::ChromaticDegrees.size());
    for (const auto label : MusicTheory::ChromaticDegrees) {
        auto item = std::make_shared<MultiSelectableItem<std::string>>();
        item->SetLabel(std::string(label));
        items->push_back(std::move(item));
    }
    return items;
}

std::shared_ptr<const MainViewModel::ChordQualityItems> MainViewModel::MakeChordQualities()
{
    auto items = std::make_shared<ChordQualityItems>();
    items->reserve(kAllChordQualities.size());
    for (const auto quality : kAllChordQualities) {
        auto item = std::make_shared<MultiSelectableItem<ChordQuality>>();
        item->SetLabel(std::string(ToString(quality)));
        item->SetValue(quality);
        // The triads everybody starts with; nobody listens yet.
        item->SetIsSelected(quality == ChordQuality::Major || quality == ChordQuality::Minor);
        items->push_back(std::move(item));
    }
    return items;
}

void MainViewModel::SetShouldSelectAllDegrees(bool value)
{
    SetProperty(shouldSelectAllDegrees_, value, ShouldSelectAllDegreesProperty,
        [this] { OnShouldSelectAllDegreesChanged(shouldSelectAllDegrees_); });
}

void MainViewModel::SetMelodyNoteCount(std::int32_t value)
{
    SetProperty(melodyNoteCount_, value, MelodyNoteCountProperty, [this] { PushSettings(); });
}

void MainViewModel::SetMelodyNoteGap(std::int32_t value)
{
    SetProperty(melodyNoteGap_, value, MelodyNoteGapProperty, [this] { PushSettings(); });
}

void MainViewModel::SetGameMode(Sorvane::GameMode value)
{
    // Captured by value before SetProperty can overwrite the field, so the hook still has the
    // previous mode.
    const auto oldMode = gameMode_;
    SetProperty(gameMode_, value, GameModeProperty,
        [this, oldMode] { OnGameModeChanged(oldMode, gameMode_); });
}

void MainViewModel::SetUseRandomTonic(bool value)
{
    SetProperty(
        useRandomTonic_, value, UseRandomTonicProperty, [this] { OnUseRandomTonicChanged(); });
}

void MainViewModel::SetUseRandomOctave(bool value)
{
    SetProperty(
        useRandomOctave_, value, UseRandomOctaveProperty, [this] { OnUseRandomOctaveChanged(); });
}

void MainViewModel::SetPlayCadenceOnKeyChange(bool value)
{
    SetProperty(
        playCadenceOnKeyChange_, value, PlayCadenceOnKeyChangeProperty, [this] { PushSettings(); });
}

void MainViewModel::SetResolveAfterRound(bool value)
{
    SetProperty(resolveAfterRound_, value, ResolveAfterRoundProperty, [this] { PushSettings(); });
}

void MainViewModel::SetPlayDrone(bool value)
{
    SetProperty(playDrone_, value, PlayDroneProperty, [this] { PushSettings(); });
}

const std::array<Key, 12>& MainViewModel::Tonics()
{
    return MusicTheory::ChromaticKeys;
}

bool MainViewModel::RequiresStrictScaleDegreeAdherence(std::optional<Sorvane::GameMode> mode)
{
    // An empty optional equals neither mode and gives false.
    return mode == Sorvane::GameMode::Melody || mode == Sorvane::GameMode::Diatonics;
}

bool MainViewModel::ActiveGameModeNeedStrictScaleDegreeAdherence() const
{
    return RequiresStrictScaleDegreeAdherence(game_.ActiveGameMode())
        || RequiresStrictScaleDegreeAdherence(gameMode_);
}

void MainViewModel::PushSettings()
{
    // The arguments are positional: drone comes before the note gap and resolution last, so their
    // order must follow GameSettings' constructor, not the fields here.
    game_.ApplySettings(GameSettings(gameMode_, useRandomTonic_, useRandomOctave_, melodyNoteCount_,
        playCadenceOnKeyChange_, playDrone_, melodyNoteGap_, resolveAfterRound_));
}

void MainViewModel::SyncDegrees()
{
    game_.SetDegrees(degrees_);
}

void MainViewModel::SyncChordQualities()
{
    game_.SetChordQualities(chordQualities_);
}

void MainViewModel::SetScaleMode(Sorvane::ScaleMode mode)
{
    // Each item is selected exactly when its label is in the scale mode's list; when an item
    // reports that change, its subscription calls SyncDegrees, so one call may hand the game the
    // list several times.
    const auto labels = MusicTheory::DegsForScaleMode(mode);
    for (const auto& item : *degrees_)
        item->SetIsSelected(Contains(labels, item->Label()));
    EnsureEnabledDegrees();
}

void MainViewModel::ConfigureDiatonic()
{
    SetScaleMode(game_.ScaleMode());
}

void MainViewModel::EnsureEnabledDegrees()
{
    if (!ActiveGameModeNeedStrictScaleDegreeAdherence()) {
        for (const auto& item : *degrees_)
            item->SetIsEnabled(true);
        return;
    }
    // Even when the chosen mode alone triggers the rule, the enabled set comes from the game's
    // scale mode.
    const auto labels = MusicTheory::DegsForScaleMode(game_.ScaleMode());
    for (const auto& item : *degrees_) {
        const bool inScale = Contains(labels, item->Label());
        item->SetIsEnabled(inScale);
        // Only selected items are cleared, so an unselected out-of-scale degree gets no setter
        // call.
        if (!inScale && item->IsSelected())
            item->SetIsSelected(false);
    }
}

void MainViewModel::SetRandomTonicManual()
{
    game_.SetTonic(SharedRandom::DrawFrom(MusicTheory::ChromaticKeys));
}

void MainViewModel::SetRandomOctaveManual()
{
    game_.SetOctave(SharedRandom::DrawFrom(Sorvane::Game::kRandomOctaves));
}

void MainViewModel::OnShouldSelectAllDegreesChanged(bool /*value*/)
{
    // Checked or unchecked alike: the box selects whatever may be selected.
    for (const auto& item : *degrees_)
        item->SetIsSelected(item->IsEnabled());
}

// The game gets the new mode first, then the nine derived flags are announced, then a strict mode
// reselects the scale's degrees. EnsureEnabledDegrees runs for every mode, so going from Melody to
// Freeplay while the game's active mode is not strict re-enables every degree and keeps the
// selection.
void MainViewModel::OnGameModeChanged(Sorvane::GameMode /*oldMode*/, Sorvane::GameMode newMode)
{
    PushSettings();
    for (const auto name : kModeFlagNames)
        OnPropertyChanged(name);
    if (RequiresStrictScaleDegreeAdherence(newMode))
        ConfigureDiatonic();
    EnsureEnabledDegrees();
}

void MainViewModel::OnUseRandomTonicChanged()
{
    PushSettings();
    // Turning the option on draws a tonic at once; turning it off keeps the current tonic.
    if (useRandomTonic_)
        SetRandomTonicManual();
}

void MainViewModel::OnUseRandomOctaveChanged()
{
    PushSettings();
    if (useRandomOctave_)
        SetRandomOctaveManual();
}

void MainViewModel::OnGamePropertyChanged(
    const ObservableObject& /*sender*/, const PropertyChangedEventArgs& args)
{
    // Matched by the property's name string; any scale-mode change in the game reselects exactly
    // that mode's degrees, replacing a hand-made selection whatever the game mode.
    if (args.PropertyName == Sorvane::Game::ScaleModeProperty.Name())
        SetScaleMode(game_.ScaleMode());
}

} // namespace Sorvane
