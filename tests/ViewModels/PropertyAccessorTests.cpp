#include "Models/CircleIndexResponse.h"
#include "Models/MusicTheory.h"
#include "Support/ScriptedRandom.h"
#include "ViewModels/GameAccessors.h"
#include "ViewModels/MainViewModelAccessors.h"
#include "ViewModels/MultiSelectableItemAccessors.h"
#include "ViewModels/ViewModelFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    SCOPED_TRACE(std::string(accessor.Name()));
    ASSERT_TRUE(accessor.IsWritable());
    std::vector<std::string> changing;
    std::vector<std::string> changed;
    auto changingSubscription = owner.SubscribePropertyChanging(
        [&](const ObservableObject&, const PropertyChangingEventArgs& e) {
            changing.emplace_back(e.PropertyName);
        });
    auto changedSubscription = owner.SubscribePropertyChanged(
        [&](const ObservableObject&, const PropertyChangedEventArgs& e) {
            changed.emplace_back(e.PropertyName);
        });

    accessor.Write(owner, accessor.Read(owner));
    EXPECT_TRUE(changing.empty() && changed.empty()) << "an unchanged value raises nothing";

    accessor.Write(owner, other);
    EXPECT_TRUE(accessor.Read(owner) == other);
    EXPECT_EQ(changing, std::vector<std::string>{std::string(accessor.Name())});
    ASSERT_FALSE(changed.empty());
    EXPECT_EQ(changed.back(), accessor.Name());
}

using PropertyAccessorTest = ViewModelFixture;

TEST_F(PropertyAccessorTest, SettingsAreWrittenThroughTheirSetters)
{
    using A = MainViewModelAccessors;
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
    EXPECT_EQ(
        game.Settings(), GameSettings(GameMode::Diatonics, true, true, 4, false, false, 2, false));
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
    ExpectWritesThroughTheSetter(game, G::MelodyBarState, std::make_shared<const MelodyBarState>());
    ExpectWritesThroughTheSetter(
        game, G::GameResponse, ModeResponsePtr(CircleIndexResponse::Create(3)));
    ExpectWritesThroughTheSetter(game, G::FolkMediaDuration, Duration(90s));
    ExpectWritesThroughTheSetter(game, G::FolkMediaProgress, Duration(1500ms));
    ExpectWritesThroughTheSetter(game, G::PlaybackSpeed, 0.5f);

    auto& degree = *vm.Degrees()->at(3);
    ExpectWritesThroughTheSetter(
        degree, MultiSelectableItemAccessors<std::string>::IsSelected, false);
    ExpectWritesThroughTheSetter(
        degree, MultiSelectableItemAccessors<std::string>::IsEnabled, false);
    auto& quality = *vm.ChordQualities()->at(6);
    ExpectWritesThroughTheSetter(
        quality, MultiSelectableItemAccessors<ChordQuality>::IsSelected, true);
    EXPECT_EQ(MultiSelectableItemAccessors<ChordQuality>::Label.Read(quality), "Minor7");
}

TEST_F(PropertyAccessorTest, UserResponseIsAPlainStore)
{
    std::vector<std::string> changed;
    auto subscription = game.SubscribePropertyChanged(
        [&](const ObservableObject&, const PropertyChangedEventArgs& e) {
            changed.emplace_back(e.PropertyName);
        });
    const ModeResponsePtr answer = CircleIndexResponse::Create(5);
    GameAccessors::UserResponse.Write(game, answer);
    EXPECT_EQ(GameAccessors::UserResponse.Read(game), answer);
    EXPECT_TRUE(changed.empty());
}

TEST_F(PropertyAccessorTest, DerivedPropertiesAreReadOnlyAndNotifiedByTheirOwnNames)
{
    using A = MainViewModelAccessors;
    struct Flag
    {
        const PropertyAccessor<MainViewModel, bool>& accessor;
        bool inChordQuality;
        bool inDiatonics;
    };
    const Flag flags[] = {
        {A::IsMelodyMode, false, false},
        {A::IsInteractiveMode, false, true},
        {A::IsFolkMode, false, false},
        {A::IsChordQualityMode, true, false},
        {A::HideCircleOfFifths, true, false},
        {A::GameModeNeedDroneControl, false, true},
        {A::GameModeNeedOctaveControl, false, true},
        {A::GameModeNeedScaleControl, false, true},
        {A::GameModeNeedTonicControl, true, true},
    };
    std::vector<std::string> notified;
    auto subscription = vm.SubscribePropertyChanged(
        [&](const ObservableObject&, const PropertyChangedEventArgs& e) {
            notified.emplace_back(e.PropertyName);
        });

    vm.SetGameMode(GameMode::ChordQuality);
    for (const auto& flag : flags) {
        SCOPED_TRACE(std::string(flag.accessor.Name()));
        EXPECT_FALSE(flag.accessor.IsWritable());
        EXPECT_THROW(flag.accessor.Write(vm, true), std::logic_error);
        EXPECT_NE(
            std::find(notified.begin(), notified.end(), flag.accessor.Name()), notified.end());
        EXPECT_EQ(flag.accessor.Read(vm), flag.inChordQuality);
    }
    vm.SetGameMode(GameMode::Diatonics);
    for (const auto& flag : flags)
        EXPECT_EQ(flag.accessor.Read(vm), flag.inDiatonics) << flag.accessor.Name();
    EXPECT_FALSE(A::IsWasm.Read(vm));
}

TEST_F(PropertyAccessorTest, ReferencesAndChoicesAreTheViewModelsOwn)
{
    using A = MainViewModelAccessors;
    EXPECT_EQ(&A::Game.Read(vm), &vm.Game());
    EXPECT_EQ(A::Degrees.Read(vm), vm.Degrees());
    EXPECT_EQ(A::ChordQualities.Read(vm), vm.ChordQualities());
    EXPECT_EQ(A::GameModes.Read(vm), kAllGameModes);
    EXPECT_EQ(A::ScaleModes.Read(vm), kAllScaleModes);
    EXPECT_EQ(&A::Tonics.Read(vm), &MusicTheory::ChromaticKeys);
}

} // namespace
} // namespace Sorvane::Testing
