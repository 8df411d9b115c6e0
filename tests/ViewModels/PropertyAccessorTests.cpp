/*
 * Tests the property accessors that bindings use to reach the main view model, the game and the
 * option items. ExpectWritesThroughTheSetter first writes back the value it read, then writes
 * another value. Only the second write may notify: the accessor's own name must be the sole
 * changing entry and the last changed entry. The tests cover writable settings and the hooks they
 * run on the game, and a store that notifies nothing. They also cover read-only derived flags that
 * throw when written yet are notified on a mode change, and reference accessors that return the
 * view model's own objects.
 */
#include "Models/CircleIndexResponse.h"
#include "Models/MusicTheory.h"
#include "Platform/Contains.h"
#include "Support/PropertyLog.h"
#include "Support/ScriptedRandom.h"
#include "ViewModels/GameAccessors.h"
#include "ViewModels/MainViewModelAccessors.h"
#include "ViewModels/MultiSelectableItemAccessors.h"
#include "ViewModels/ViewModelFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Sorvane::Testing {
namespace {

using namespace std::chrono_literals;

// Writes through an accessor as a binding does: the current value changes nothing; another value
// is stored through the setter, which notifies the accessor's own name, last.
template <typename Owner, typename Value>
void ExpectWritesThroughTheSetter(
    Owner& owner, const PropertyAccessor<Owner, Value>& accessor, std::type_identity_t<Value> other)
{
    // Names the accessor in every failure, since one test runs this helper for many properties.
    SCOPED_TRACE(std::string(accessor.Name()));
    ASSERT_TRUE(accessor.IsWritable());
    PropertyLog log(owner);

    // The setter must compare with the stored value before it notifies, so writing back what was
    // read leaves the log empty.
    accessor.Write(owner, accessor.Read(owner));
    EXPECT_TRUE(log.Empty()) << "an unchanged value raises nothing";

    accessor.Write(owner, other);
    EXPECT_TRUE(accessor.Read(owner) == other);
    // Exactly one changing entry: the setter raises a changing notice for its own property and for
    // nothing else.
    EXPECT_EQ(log.Changing(), std::vector<std::string>{std::string(accessor.Name())});
    const auto changed = log.Changed();
    // Hooks run by the setter may log other changed names first, so only the last entry must be
    // the accessor's own name.
    ASSERT_FALSE(changed.empty());
    EXPECT_EQ(changed.back(), accessor.Name());
}

using PropertyAccessorTest = ViewModelFixture;

TEST_F(PropertyAccessorTest, SettingsAreWrittenThroughTheirSetters)
{
    using A = MainViewModelAccessors;
    // The random draws that the hooks make once random tonic and octave are turned on come from
    // this script, which fixes the tonic and octave checked at the end.
    ScriptedRandom random{{12, 4}, {3, 2}};
    ExpectWritesThroughTheSetter(vm, A::GameMode, GameMode::Diatonics);
    ExpectWritesThroughTheSetter(vm, A::MelodyNoteCount, 4);
    ExpectWritesThroughTheSetter(vm, A::MelodyNoteGap, 2);
    ExpectWritesThroughTheSetter(vm, A::UseRandomTonic, true);
    ExpectWritesThroughTheSetter(vm, A::UseRandomOctave, true);
    ExpectWritesThroughTheSetter(vm, A::PlayDrone, false);
    ExpectWritesThroughTheSetter(vm, A::PlayCadenceOnKeyChange, false);
    ExpectWritesThroughTheSetter(vm, A::ResolveAfterRound, false);
    ExpectWritesThroughTheSetter(vm, A::ShouldSelectAllDegrees, false);

    // The hooks ran: the settings reached the game and the mode rules were applied.
    EXPECT_EQ(game.Settings().ToString(),
        "GameSettings { Mode = Diatonics, RandomTonic = True, RandomOctave = True, "
        "MelodyNoteCount = 4, PlayCadenceOnKeyChange = False, PlayDrone = False, "
        "MelodyNoteGap = 2, ResolveAfterRound = False }");
    // Once Diatonics is set, all seven degree options are expected to be enabled.
    EXPECT_EQ(EnabledDegrees(), "1 2 3 4 5 6 7");
    EXPECT_EQ(game.Tonic(), MusicTheory::ChromaticKeys[4]);
    EXPECT_EQ(game.Octave(), 5);
}

TEST_F(PropertyAccessorTest, GameAndOptionPropertiesAreWrittenThroughTheirSetters)
{
    using G = GameAccessors;
    ExpectWritesThroughTheSetter(game, G::IsPlaying, true);
    ExpectWritesThroughTheSetter(game, G::AnswerState, AnswerState::Incorrect);
    ExpectWritesThroughTheSetter(game, G::Tonic, Key::E);
    ExpectWritesThroughTheSetter(game, G::ScaleMode, ScaleMode::Dorian);
    ExpectWritesThroughTheSetter(game, G::Octave, 5);
    ExpectWritesThroughTheSetter(game, G::DroneVolume, 40);
    ExpectWritesThroughTheSetter(game, G::InteractiveModeRounds, 7);
    // A freshly made shared state is a different pointer from the stored one, so the write counts
    // as a change and notifies.
    ExpectWritesThroughTheSetter(game, G::MelodyBarState, std::make_shared<const MelodyBarState>());
    ExpectWritesThroughTheSetter(
        game, G::GameResponse, ModeResponsePtr(CircleIndexResponse::Create(3)));
    ExpectWritesThroughTheSetter(game, G::FolkMediaDuration, Duration(90s));
    ExpectWritesThroughTheSetter(game, G::FolkMediaProgress, Duration(1500ms));
    ExpectWritesThroughTheSetter(game, G::PlaybackSpeed, 0.5f);

    // Takes degree item 3 and chord-quality item 6 from the view model's own lists, so the writes
    // reach the items that the content binds to.
    auto& degree = *vm.Degrees()->at(3);
    ExpectWritesThroughTheSetter(
        degree, MultiSelectableItemAccessors<std::string>::IsSelected, false);
    ExpectWritesThroughTheSetter(
        degree, MultiSelectableItemAccessors<std::string>::IsEnabled, false);
    auto& quality = *vm.ChordQualities()->at(6);
    // The write notifies, so the quality at index 6 starts unselected; its label is Minor7.
    ExpectWritesThroughTheSetter(
        quality, MultiSelectableItemAccessors<ChordQuality>::IsSelected, true);
    EXPECT_EQ(MultiSelectableItemAccessors<ChordQuality>::Label.Read(quality), "Minor7");
}

TEST_F(PropertyAccessorTest, UserResponseIsAPlainStore)
{
    PropertyLog log(game);
    const ModeResponsePtr answer = CircleIndexResponse::Create(5);
    // UserResponse stores the pointer without any notice, unlike every other game accessor tested
    // here.
    GameAccessors::UserResponse.Write(game, answer);
    EXPECT_EQ(GameAccessors::UserResponse.Read(game), answer);
    EXPECT_TRUE(log.Empty());
}

// What they read in each mode is checked with the mode flags of the settings.
TEST_F(PropertyAccessorTest, DerivedPropertiesAreReadOnlyAndNotifiedByTheirOwnNames)
{
    using A = MainViewModelAccessors;
    // Every flag a change of mode notifies; IsWasm never changes and is never notified.
    const PropertyAccessor<MainViewModel, bool>* const flags[] = {&A::IsMelodyMode,
        &A::IsInteractiveMode, &A::IsFolkMode, &A::IsChordQualityMode, &A::HideCircleOfFifths,
        &A::GameModeNeedDroneControl, &A::GameModeNeedOctaveControl, &A::GameModeNeedScaleControl,
        &A::GameModeNeedTonicControl};
    PropertyLog log(vm);

    // One mode change must notify the name of each listed flag; the test does not check which
    // values actually changed.
    vm.SetGameMode(GameMode::ChordQuality);

    const auto notified = log.Changed();
    for (const auto* flag : flags) {
        SCOPED_TRACE(std::string(flag->Name()));
        EXPECT_FALSE(flag->IsWritable());
        // A write through a read-only accessor throws std::logic_error instead of being ignored.
        EXPECT_THROW(flag->Write(vm, true), std::logic_error);
        EXPECT_TRUE(Contains(notified, flag->Name()));
    }
    EXPECT_FALSE(A::IsWasm.IsWritable());
    // IsWasm must be absent from the changed names, since a mode change does not alter it.
    EXPECT_FALSE(Contains(notified, A::IsWasm.Name()));
}

TEST_F(PropertyAccessorTest, ReferencesAndChoicesAreTheViewModelsOwn)
{
    using A = MainViewModelAccessors;
    // Compared by address: the accessor returns a reference to the view model's own game, not a
    // copy.
    EXPECT_EQ(&A::Game.Read(vm), &vm.Game());
    EXPECT_EQ(A::Degrees.Read(vm), vm.Degrees());
    EXPECT_EQ(A::ChordQualities.Read(vm), vm.ChordQualities());
    // The mode and scale choices are the shared constant lists, whatever the view model's state.
    EXPECT_EQ(A::GameModes.Read(vm), kAllGameModes);
    EXPECT_EQ(A::ScaleModes.Read(vm), kAllScaleModes);
    // The tonic choices are the chromatic key table itself, which is checked by address.
    EXPECT_EQ(&A::Tonics.Read(vm), &MusicTheory::ChromaticKeys);
}

} // namespace
} // namespace Sorvane::Testing
