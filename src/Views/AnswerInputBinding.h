#pragma once

#include "Controls/GameInputControl.h"
#include "Kit/Binding.h"
#include "ViewModels/GameAccessors.h"
#include "ViewModels/MainViewModel.h"
#include "ViewModels/MainViewModelAccessors.h"

#include <memory>
#include <utility>

namespace Sorvane {

// Binds what every answer input shares to the game and the view model: the revealed answer, the
// answer state and the tonic one way from the game, the user's answer both ways (the game never
// notifies it, so after the first read it only carries the input's answers to the game), the
// option list one way from the view model, and the repeat command to the view model's Repeat.
// The bindings belong to the input. The view model must outlive it.
template <typename T>
void BindAnswerInput(GameInputControl<T>& input, MainViewModel& viewModel,
    PropertyAccessor<MainViewModel, std::shared_ptr<const MultiSelectableItemList<T>>> options)
{
    Game& game = viewModel.Game();
    Bind::OneWay(input, game, GameAccessors::AnswerState,
        [&input](AnswerState state) { input.SetAnswerState(state); });
    Bind::OneWay(input, game, GameAccessors::GameResponse,
        [&input](ModeResponsePtr response) { input.SetGameResponse(std::move(response)); });
    Bind::OneWay(input, viewModel, options,
        [&input](std::shared_ptr<const MultiSelectableItemList<T>> list) {
            input.SetIncludedMultiSelectable(std::move(list));
        });
    input.SetRepeatCommand([&viewModel] { viewModel.Repeat(); });
    Bind::OneWay(input, game, GameAccessors::Tonic, [&input](Key tonic) { input.SetTonic(tonic); });
    Bind::TwoWay(
        input, game, GameAccessors::UserResponse,
        [&input](ModeResponsePtr response) { input.SetUserResponse(std::move(response)); },
        &GameInputControlBase::UserResponseChanged);
}

} // namespace Sorvane
