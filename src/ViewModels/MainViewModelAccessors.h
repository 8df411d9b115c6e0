/*
 * Collects every main view model property the views bind as static PropertyAccessor constants,
 * each pairing a name with captureless lambdas that the accessor stores as plain function
 * pointers. Views pass these constants to the binding helpers, for example VM::GameMode in the
 * main content, which read through the read function and, for the settings the user edits, write
 * through the view model's setter. Accessors built without a write function are read-only:
 * IsWritable is false and Write throws std::logic_error.
 */
#pragma once

#include "ViewModels/MainViewModel.h"
#include "ViewModels/PropertyAccessor.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Sorvane {

// The properties of the main view model that the views bind, the data context of every view.
class MainViewModelAccessors
{
public:
    // Never instantiated; everything is reached as a static member.
    MainViewModelAccessors() = delete;

    // Fixes the owner to MainViewModel, so each accessor below names only its value type.
    template <typename Value>
    using Accessor = PropertyAccessor<MainViewModel, Value>;

    // The explicit reference return type keeps the lambda from deducing a plain Game and copying
    // it, so bindings observe the game the view model holds.
    static constexpr Accessor<Sorvane::Game&> Game{
        "Game", [](MainViewModel& vm) -> Sorvane::Game& { return vm.Game(); }};
    // A shared pointer to a const list: a view cannot add or remove options, but each item still
    // has its own setters, which the check boxes write.
    static constexpr Accessor<std::shared_ptr<const MainViewModel::DegreeItems>> Degrees{
        "Degrees", [](MainViewModel& vm) { return vm.Degrees(); }};
    static constexpr Accessor<std::shared_ptr<const MainViewModel::ChordQualityItems>>
        ChordQualities{"ChordQualities", [](MainViewModel& vm) { return vm.ChordQualities(); }};

    // Writable settings start here; a view's write goes through the matching Set method, so
    // whatever that setter does on a change also happens for values from the view.
    static constexpr Accessor<Sorvane::GameMode> GameMode{"GameMode",
        [](MainViewModel& vm) { return vm.GameMode(); },
        [](MainViewModel& vm, Sorvane::GameMode value) { vm.SetGameMode(value); }};
    // The value is passed on unchanged; the accessor adds no range of its own.
    static constexpr Accessor<std::int32_t> MelodyNoteCount{"MelodyNoteCount",
        [](MainViewModel& vm) { return vm.MelodyNoteCount(); },
        [](MainViewModel& vm, std::int32_t value) { vm.SetMelodyNoteCount(value); }};
    static constexpr Accessor<std::int32_t> MelodyNoteGap{"MelodyNoteGap",
        [](MainViewModel& vm) { return vm.MelodyNoteGap(); },
        [](MainViewModel& vm, std::int32_t value) { vm.SetMelodyNoteGap(value); }};
    static constexpr Accessor<bool> UseRandomTonic{"UseRandomTonic",
        [](MainViewModel& vm) { return vm.UseRandomTonic(); },
        [](MainViewModel& vm, bool value) { vm.SetUseRandomTonic(value); }};
    static constexpr Accessor<bool> UseRandomOctave{"UseRandomOctave",
        [](MainViewModel& vm) { return vm.UseRandomOctave(); },
        [](MainViewModel& vm, bool value) { vm.SetUseRandomOctave(value); }};
    static constexpr Accessor<bool> PlayDrone{"PlayDrone",
        [](MainViewModel& vm) { return vm.PlayDrone(); },
        [](MainViewModel& vm, bool value) { vm.SetPlayDrone(value); }};
    static constexpr Accessor<bool> PlayCadenceOnKeyChange{"PlayCadenceOnKeyChange",
        [](MainViewModel& vm) { return vm.PlayCadenceOnKeyChange(); },
        [](MainViewModel& vm, bool value) { vm.SetPlayCadenceOnKeyChange(value); }};
    static constexpr Accessor<bool> ResolveAfterRound{"ResolveAfterRound",
        [](MainViewModel& vm) { return vm.ResolveAfterRound(); },
        [](MainViewModel& vm, bool value) { vm.SetResolveAfterRound(value); }};
    static constexpr Accessor<bool> ShouldSelectAllDegrees{"ShouldSelectAllDegrees",
        [](MainViewModel& vm) { return vm.ShouldSelectAllDegrees(); },
        [](MainViewModel& vm, bool value) { vm.SetShouldSelectAllDegrees(value); }};

    // From here on each accessor is read-only, so a view can bind it one way only.
    static constexpr Accessor<bool> IsMelodyMode{
        "IsMelodyMode", [](MainViewModel& vm) { return vm.IsMelodyMode(); }};
    static constexpr Accessor<bool> IsInteractiveMode{
        "IsInteractiveMode", [](MainViewModel& vm) { return vm.IsInteractiveMode(); }};
    static constexpr Accessor<bool> IsFolkMode{
        "IsFolkMode", [](MainViewModel& vm) { return vm.IsFolkMode(); }};
    static constexpr Accessor<bool> IsChordQualityMode{
        "IsChordQualityMode", [](MainViewModel& vm) { return vm.IsChordQualityMode(); }};
    static constexpr Accessor<bool> HideCircleOfFifths{
        "HideCircleOfFifths", [](MainViewModel& vm) { return vm.HideCircleOfFifths(); }};
    static constexpr Accessor<bool> GameModeNeedTonicControl{"GameModeNeedTonicControl",
        [](MainViewModel& vm) { return vm.GameModeNeedTonicControl(); }};
    static constexpr Accessor<bool> GameModeNeedDroneControl{"GameModeNeedDroneControl",
        [](MainViewModel& vm) { return vm.GameModeNeedDroneControl(); }};
    static constexpr Accessor<bool> GameModeNeedOctaveControl{"GameModeNeedOctaveControl",
        [](MainViewModel& vm) { return vm.GameModeNeedOctaveControl(); }};
    static constexpr Accessor<bool> GameModeNeedScaleControl{"GameModeNeedScaleControl",
        [](MainViewModel& vm) { return vm.GameModeNeedScaleControl(); }};
    static constexpr Accessor<bool> IsWasm{"IsWasm", [](MainViewModel& vm) { return vm.IsWasm(); }};

    // The lambda ignores the view model and returns the static list of seven modes by value, so
    // each Read yields its own array.
    static constexpr Accessor<std::array<Sorvane::GameMode, 7>> GameModes{
        "GameModes", [](MainViewModel&) { return MainViewModel::GameModes(); }};
    static constexpr Accessor<std::array<ScaleMode, 7>> ScaleModes{
        "ScaleModes", [](MainViewModel&) { return MainViewModel::ScaleModes(); }};
    // Unlike the two lists above, the twelve tonics are returned by reference, which again needs
    // the explicit return type.
    static constexpr Accessor<const std::array<Key, 12>&> Tonics{"Tonics",
        [](MainViewModel&) -> const std::array<Key, 12>& { return MainViewModel::Tonics(); }};
};

} // namespace Sorvane
