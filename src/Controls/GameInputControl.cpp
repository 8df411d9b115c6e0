/*
 * Implements the base input's setters: each returns early on an equal value, stores the new one
 * and only then runs its follow-up (hook, redraw or signal), so those always read the value
 * already stored.
 */
#include "Controls/GameInputControl.h"

namespace Sorvane {

GameInputControlBase::GameInputControlBase(QWidget* parent)
    : QWidget(parent)
{ }

void GameInputControlBase::SetGameResponse(ModeResponsePtr value)
{
    if (value == gameResponse_)
        return;
    gameResponse_ = std::move(value);
    DrawFunc();
}

void GameInputControlBase::SetUserResponse(ModeResponsePtr value)
{
    if (value == userResponse_)
        return;
    userResponse_ = std::move(value);
    emit UserResponseChanged(userResponse_);
}

void GameInputControlBase::SetAnswerState(Sorvane::AnswerState value)
{
    if (value == answerState_)
        return;
    answerState_ = value;
    OnAnswerStateChanged();
    DrawFunc();
}

void GameInputControlBase::SetTonic(Key value)
{
    if (value == tonic_)
        return;
    // std::exchange hands the hook the old tonic while Tonic() already returns the new one.
    const Key previous = std::exchange(tonic_, value);
    OnTonicChanged(previous);
}

} // namespace Sorvane
