#pragma once

#include "Controls/GameInputControl.h"
#include "Models/ChordQuality.h"

#include <QMetaType>

#include <vector>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace Sorvane {

class Game;
class PressableBorder;

// The answer input of the chord-quality mode: a header with the "Repeat" button and the round
// counter ("3/20"), and below it one answer button per selected quality, in the order of the
// option list, in a uniform grid of up to three columns (four qualities: three, then one; seven:
// three, three, one).
//
// Any press on an answer button sounds that quality's chord on the tonic in octave 4 through the
// shared audio driver, and never releases it (the next chord silences it). A press with the left
// button down also writes a new ChordQualityResponse to UserResponse, so every left press is a
// new answer, even for the same quality twice; the input never withdraws an answer. The button of
// the revealed quality (GameResponse) is marked "game-correct" while AnswerState is Correct and
// "game-incorrect" while it is Incorrect; no button is marked while it is Neutral or when the
// revealed answer is not a chord quality.
//
// Binding it (the main content's table; `input` is the ChordQualityInput, `vm` the view model):
//   input.SetIncludedMultiSelectable(vm.ChordQualities());
//   input.SetGame(&vm.Game());
//   input.SetRepeatCommand([&vm] { vm.Repeat(); });
//   Bind::OneWay(input, game, GameAccessors::AnswerState, [&](AnswerState s) { input.SetAnswerState(s); });
//   Bind::OneWay(input, game, GameAccessors::GameResponse, [&](ModeResponsePtr r) { input.SetGameResponse(r); });
//   Bind::OneWay(input, game, GameAccessors::Tonic, [&](Key k) { input.SetTonic(k); });
//   Bind::TwoWay(input, game, GameAccessors::UserResponse, [&](ModeResponsePtr r) {
//       input.SetUserResponse(std::move(r)); }, &GameInputControlBase::UserResponseChanged);
//
// The whole content is rebuilt from the properties whenever the revealed answer, the answer state
// or any option (selected, enabled) changes, and when the game is set: unticking a quality
// removes its button at once. A rebuild may happen inside an answer button's own press (the
// answer can change what is shown before the press returns): the old content is hidden at once
// and released with deleteLater, never destroyed under its own handler.
class ChordQualityInput final : public GameInputControl<ChordQuality>
{
public:
    static constexpr std::int32_t kChordOctave = 4;

    explicit ChordQualityInput(QWidget* parent = nullptr);

    // The game whose chord-quality round counter the header shows, by the property's name; none
    // leaves the text empty. Not owned; a game destroyed before the input must be unset first,
    // or the input destroyed, before the input is redrawn.
    Sorvane::Game* Game() const { return game_; }
    void SetGame(Sorvane::Game* game);

    // Makes the content anew from the properties and installs it.
    void Build();

    // What the current content shows, for tests and screenshots.
    std::vector<PressableBorder*> AnswerButtons() const;
    int AnswerColumns() const { return columns_; }
    QPushButton* RepeatButton() const { return repeatButton_; }
    QLabel* RoundsText() const { return roundsText_; }

protected:
    // The redraw the base calls right after rebuilds with the new state.
    void OnAnswerStateChanged() override { }
    void DrawFunc() override { Build(); }

private:
    void OnAnswerButtonPressed(const PressableBorder& button, Qt::MouseButtons buttons);
    void OnRepeatClicked();

    Sorvane::Game* game_ = nullptr;
    QVBoxLayout* layout_;
    QWidget* content_ = nullptr;
    QWidget* answerGrid_ = nullptr;
    QPushButton* repeatButton_ = nullptr;
    QLabel* roundsText_ = nullptr;
    int columns_ = 0;
};

} // namespace Sorvane

Q_DECLARE_METATYPE(Sorvane::ChordQuality)
