#pragma once

#include "Models/MelodyBarState.h"

#include <QRectF>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Sorvane {

// One circle of the melody bar: the label shown in it, if any, and whether it was answered
// wrongly.
struct MelodyBarSlot
{
    std::optional<QString> label;
    bool wrong = false;

    bool operator==(const MelodyBarSlot&) const = default;
};

// The circles for a note count and a state, read from the state as it is now. None for a count
// of 0, which leaves what the bar shows as it was; no circles for a negative count. Labels and
// wrong slots at or beyond the count are not shown.
std::optional<std::vector<MelodyBarSlot>> MelodyBarSlots(
    std::int32_t noteCount, const MelodyBarState* state);

// The circles' boxes: 50 x 50, 10 apart, the row centred in the area (at its top when the area
// is less than a circle high, so a bar that is being squeezed is cut off below).
std::vector<QRectF> MelodyBarCircles(const QRectF& area, std::size_t count);

// The progress of a Melody round: one outlined circle per note, the label the user gave for each
// answered note inside it, and a red fill where it was wrong.
//
// Binding it (the main content's table):
//   Bind::OneWay(bar, viewModel, MainViewModelAccessors::MelodyNoteCount,
//       [&bar](std::int32_t count) { bar.SetNoteCount(count); });
//   Bind::OneWay(bar, game, GameAccessors::MelodyBarState,
//       [&bar](std::shared_ptr<const MelodyBarState> state) { bar.SetBarState(std::move(state)); });
//
// The bar rebuilds what it shows from both at every change of either, and at no other
// time: a change inside a state object shows only when a new object is set, which is how the
// game publishes every change. Setting a state equal by identity, or the same count, changes
// nothing.
//
// Layout: margins of 10 on every side; its natural height is 70 (a row of circles 50 high), its
// width stretches and the circles stay centred.
class MelodyBar final : public QWidget
{
public:
    static constexpr qreal kCircleSize = 50;
    static constexpr qreal kSpacing = 10;

    explicit MelodyBar(QWidget* parent = nullptr);

    std::int32_t NoteCount() const { return noteCount_; }
    void SetNoteCount(std::int32_t value);

    const std::shared_ptr<const MelodyBarState>& BarState() const { return barState_; }
    void SetBarState(std::shared_ptr<const MelodyBarState> value);

    // What the bar shows now.
    const std::vector<MelodyBarSlot>& Slots() const { return slots_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Build();

    std::int32_t noteCount_ = 0;
    std::shared_ptr<const MelodyBarState> barState_;
    std::vector<MelodyBarSlot> slots_;
};

} // namespace Sorvane
