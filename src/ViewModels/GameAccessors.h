/*
 * Names each bindable Game property once, as a constexpr accessor that pairs the property's name
 * with a getter and a setter lambda calling the Game method of that name. The class holds no state
 * and cannot be instantiated, so the accessors are reached only as its statics, and every write
 * goes through Game's own setter and whatever that setter does.
 */
#pragma once

#include "Models/Game.h"
#include "ViewModels/PropertyAccessor.h"

#include <cstdint>
#include <memory>

namespace Sorvane {

// The properties of the game that the views bind, every one written through the game's own
// setter. The game's round counter of the chord-quality mode is not among them: the chord-quality
// input follows it by name.
class GameAccessors
{
public:
    GameAccessors() = delete;

    // Every accessor here targets Game; only the value type varies.
    template <typename Value>
    using Accessor = PropertyAccessor<Game, Value>;

    // The lambdas capture nothing and take the game by reference, so one accessor serves any Game.
    static constexpr Accessor<bool> IsPlaying{"IsPlaying",
        [](Game& game) { return game.IsPlaying(); },
        [](Game& game, bool value) { game.SetIsPlaying(value); }};
    // Sorvane:: qualifies the type because, inside this class, the unqualified name AnswerState
    // already means this member; ScaleMode and MelodyBarState need the same qualification.
    static constexpr Accessor<Sorvane::AnswerState> AnswerState{"AnswerState",
        [](Game& game) { return game.AnswerState(); },
        [](Game& game, Sorvane::AnswerState value) { game.SetAnswerState(value); }};
    static constexpr Accessor<Key> Tonic{"Tonic", [](Game& game) { return game.Tonic(); },
        [](Game& game, Key value) { game.SetTonic(value); }};
    static constexpr Accessor<Sorvane::ScaleMode> ScaleMode{"ScaleMode",
        [](Game& game) { return game.ScaleMode(); },
        [](Game& game, Sorvane::ScaleMode value) { game.SetScaleMode(value); }};
    // The int32 properties pass the value straight through; no range is checked here.
    static constexpr Accessor<std::int32_t> Octave{"Octave",
        [](Game& game) { return game.Octave(); },
        [](Game& game, std::int32_t value) { game.SetOctave(value); }};
    static constexpr Accessor<std::int32_t> DroneVolume{"DroneVolume",
        [](Game& game) { return game.DroneVolume(); },
        [](Game& game, std::int32_t value) { game.SetDroneVolume(value); }};
    static constexpr Accessor<std::int32_t> InteractiveModeRounds{"InteractiveModeRounds",
        [](Game& game) { return game.InteractiveModeRounds(); },
        [](Game& game, std::int32_t value) { game.SetInteractiveModeRounds(value); }};
    static constexpr Accessor<std::shared_ptr<const Sorvane::MelodyBarState>> MelodyBarState{
        "MelodyBarState", [](Game& game) { return game.MelodyBarState(); },
        [](Game& game, std::shared_ptr<const Sorvane::MelodyBarState> value) {
            // Moving the shared pointer hands it to the setter without another reference-count
            // increment; GameResponse and UserResponse do the same.
            game.SetMelodyBarState(std::move(value));
        }};
    static constexpr Accessor<ModeResponsePtr> GameResponse{"GameResponse",
        [](Game& game) { return game.GameResponse(); },
        [](Game& game, ModeResponsePtr value) { game.SetGameResponse(std::move(value)); }};
    // A plain store that may answer the question the running game waits for; never notified.
    static constexpr Accessor<ModeResponsePtr> UserResponse{"UserResponse",
        [](Game& game) { return game.UserResponse(); },
        [](Game& game, ModeResponsePtr value) { game.SetUserResponse(std::move(value)); }};
    static constexpr Accessor<Duration> FolkMediaDuration{"FolkMediaDuration",
        [](Game& game) { return game.FolkMediaDuration(); },
        [](Game& game, Duration value) { game.SetFolkMediaDuration(value); }};
    static constexpr Accessor<Duration> FolkMediaProgress{"FolkMediaProgress",
        [](Game& game) { return game.FolkMediaProgress(); },
        [](Game& game, Duration value) { game.SetFolkMediaProgress(value); }};
    // The speed is a plain float, passed on without clamping or conversion.
    static constexpr Accessor<float> PlaybackSpeed{"PlaybackSpeed",
        [](Game& game) { return game.PlaybackSpeed(); },
        [](Game& game, float value) { game.SetPlaybackSpeed(value); }};
};

} // namespace Sorvane
