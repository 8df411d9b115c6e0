/*
 * Moves a pointer on real windows: widget-local points are mapped into the top-level window, and
 * QTest mouse events are sent to that window's QWindow. Click is Press, which moves to the point
 * first, followed by Release. ScrollIntoView turns the wheel over the nearest enclosing scroll
 * area's viewport. Pick uses both to open a combo box and click an entry.
 */
#include "Pointer.h"

#include "GameWatch.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

namespace Sorvane::Testing::Pointer {
namespace {

using namespace std::chrono_literals;

QWindow* WindowOf(const QWidget& widget)
{
    return widget.window()->windowHandle();
}

QPoint PointOf(const QWidget& widget, QPoint at)
{
    // A null point, (0, 0), means the centre, so the widget's top-left corner cannot be targeted.
    return at.isNull() ? widget.rect().center() : at;
}

} // namespace

QPoint InWindow(const QWidget& widget, QPoint at)
{
    return widget.mapTo(widget.window(), PointOf(widget, at));
}

void Move(QWidget& widget, QPoint at)
{
    QTest::mouseMove(WindowOf(widget), InWindow(widget, at));
}

void Press(QWidget& widget, QPoint at, Qt::MouseButton button)
{
    // The pointer is over the point before it presses, as a mouse is.
    Move(widget, at);
    QTest::mousePress(WindowOf(widget), button, Qt::NoModifier, InWindow(widget, at));
}

void Release(QWidget& widget, QPoint at, Qt::MouseButton button)
{
    QTest::mouseRelease(WindowOf(widget), button, Qt::NoModifier, InWindow(widget, at));
}

void Click(QWidget& widget, Qt::MouseButton button)
{
    Click(widget, QPoint(), button);
}

void Click(QWidget& widget, QPoint at, Qt::MouseButton button)
{
    Press(widget, at, button);
    Release(widget, at, button);
}

void ScrollIntoView(QWidget& widget)
{
    QScrollArea* area = nullptr;
    for (QWidget* parent = widget.parentWidget(); parent; parent = parent->parentWidget()) {
        // The nearest enclosing scroll area is the one that is scrolled.
        if ((area = qobject_cast<QScrollArea*>(parent)))
            break;
    }
    if (!area)
        return;
    QWidget* viewport = area->viewport();
    // Limited to 200 wheel turns.
    for (int turn = 0; turn < 200; ++turn) {
        const QRect shown = viewport->rect();
        const QRect place(widget.mapTo(viewport, QPoint(0, 0)), widget.size());
        int direction = 0;
        // A widget sticking out above the view (but not out of both edges) needs a positive wheel
        // delta, which moves the content down; one sticking out below needs a negative delta. A
        // widget taller than the view stops the turning.
        if (place.top() < shown.top() && place.bottom() < shown.bottom())
            direction = 1;
        else if (place.bottom() > shown.bottom() && place.top() > shown.top())
            direction = -1;
        if (direction == 0)
            return;
        const QPoint centre = viewport->rect().center();
        QWheelEvent wheel(centre, viewport->mapToGlobal(centre), QPoint(),
            QPoint(0, direction * 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        const int before = area->verticalScrollBar()->value();
        QApplication::sendEvent(viewport, &wheel);
        QApplication::processEvents();
        // A wheel turn that moved nothing means the scroll bar has reached its end.
        if (area->verticalScrollBar()->value() == before)
            return;
    }
}

bool Pick(QComboBox& combo, const QString& text)
{
    // With the default match flags, the text must match an entry exactly.
    const int index = combo.findText(text);
    if (index < 0)
        return false;
    ScrollIntoView(combo);
    Click(combo);
    QAbstractItemView* view = combo.view();
    if (!WaitUntil([view] { return view->isVisible(); }, 3s))
        return false;
    // The list takes a release soon after it opened, near where the click that opened it was,
    // for the end of that click; the pointer moves to the entry first, as a person's does, which
    // tells it otherwise.
    QWidget* viewport = view->viewport();
    const QPoint entry = view->visualRect(combo.model()->index(index, 0)).center();
    Click(*viewport, entry);
    // Success needs both the list closed and the combo on the picked entry.
    return WaitUntil([&] { return !view->isVisible(); }, 3s) && combo.currentIndex() == index;
}

} // namespace Sorvane::Testing::Pointer
