#pragma once

#include "Models/AnswerState.h"
#include "Models/IModeResponse.h"
#include "Models/Key.h"
#include "Platform/Subscription.h"
#include "ViewModels/MultiSelectableItem.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Sorvane {

// The connection every answer input has to the game: the answer the game reveals, the user's
// own answer, the answer state, the tonic, the options and the repeat command. The main content
// binds the properties to the game and the view model; the input draws and takes input itself.
//
// Change rules (every setter):
// - setting a property to the value it already has changes nothing and calls no hook;
// - responses and option lists compare by identity: a new response object is always a change,
//   even when it names the same answer as the current one;
// - GameResponse changed: DrawFunc;
// - AnswerState changed: OnAnswerStateChanged, then DrawFunc;
// - Tonic changed: OnTonicChanged(the previous tonic), which the base leaves empty;
// - UserResponse changed: the UserResponseChanged signal (also when the input itself wrote it);
// - RepeatCommand: stored only (functions have no equality, so every set counts as a change).
// The template below adds the option list and its rules. All of it runs on the GUI thread.
//
// Binding UserResponse two-way to the game, where `input` is any GameInputControl:
//   Bind::TwoWay(input, game, GameAccessors::UserResponse,
//       [&input](ModeResponsePtr r) { input.SetUserResponse(std::move(r)); },
//       &GameInputControlBase::UserResponseChanged);
// Bind blocks the input's signals while it applies the game's value, so nothing echoes back.
class GameInputControlBase : public QWidget
{
    Q_OBJECT

public:
    // Run by the input's repeat button; none is a button that does nothing.
    using Command = std::function<void()>;

    explicit GameInputControlBase(QWidget* parent = nullptr);

    // The answer the game reveals, which the input marks; none by default.
    const ModeResponsePtr& GameResponse() const { return gameResponse_; }
    void SetGameResponse(ModeResponsePtr value);

    // The user's answer, which the input writes: a new object for every answer given, none when
    // the input withdraws it.
    const ModeResponsePtr& UserResponse() const { return userResponse_; }
    void SetUserResponse(ModeResponsePtr value);

    // Whether the revealed answer was right; Correct by default, as the game's own state starts.
    Sorvane::AnswerState AnswerState() const { return answerState_; }
    void SetAnswerState(Sorvane::AnswerState value);

    // The key in which the input names and sounds notes; C by default.
    Key Tonic() const { return tonic_; }
    void SetTonic(Key value);

    const Command& RepeatCommand() const { return repeatCommand_; }
    void SetRepeatCommand(Command value) { repeatCommand_ = std::move(value); }

signals:
    // Every change of UserResponse, whoever made it.
    void UserResponseChanged(Sorvane::ModeResponsePtr response);

protected:
    // The reaction to a new answer state, before the redraw that follows it.
    virtual void OnAnswerStateChanged() { }
    // Redraws the input. Called on every relevant change, possibly more than once for one
    // change, so it must give the same result when repeated.
    virtual void DrawFunc() = 0;
    // The tonic has changed from the previous one to Tonic().
    virtual void OnTonicChanged(Key previous) { static_cast<void>(previous); }

private:
    ModeResponsePtr gameResponse_;
    ModeResponsePtr userResponse_;
    Sorvane::AnswerState answerState_ = Sorvane::AnswerState::Correct;
    Key tonic_ = Key::C;
    Command repeatCommand_;
};

// An answer input over options whose values are of type T (degree labels, chord qualities).
//
// IncludedMultiSelectable is the view model's option list, shared and never copied. Setting a
// new list subscribes the input to every option in it and redraws: from then on every change of
// any option (selected, enabled) calls DrawFunc. The subscriptions belong to the input: they end
// when it is destroyed or given another list. Options added to a list after it was set are not
// followed (the view model's lists never change). None drops the subscriptions and redraws
// nothing. A list holding an empty item is refused with std::invalid_argument, before anything
// changes.
template <typename T>
class GameInputControl : public GameInputControlBase
{
public:
    using Item = MultiSelectableItem<T>;
    using ItemList = MultiSelectableItemList<T>;

    using GameInputControlBase::GameInputControlBase;

    const std::shared_ptr<const ItemList>& IncludedMultiSelectable() const { return included_; }

    void SetIncludedMultiSelectable(std::shared_ptr<const ItemList> value)
    {
        if (value == included_)
            return;
        std::vector<Subscription> subscriptions;
        if (value) {
            for (const auto& item : *value) {
                if (!item)
                    throw std::invalid_argument("The option list holds an empty item.");
            }
            subscriptions.reserve(value->size());
            for (const auto& item : *value) {
                subscriptions.push_back(item->SubscribePropertyChanged(
                    [this](
                        const ObservableObject&, const PropertyChangedEventArgs&) { DrawFunc(); }));
            }
        }
        included_ = std::move(value);
        // The old list's subscriptions end here.
        itemSubscriptions_ = std::move(subscriptions);
        if (included_)
            DrawFunc();
    }

private:
    std::shared_ptr<const ItemList> included_;
    std::vector<Subscription> itemSubscriptions_;
};

} // namespace Sorvane
