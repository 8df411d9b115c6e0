#pragma once

#include <QPoint>
#include <QString>

#include <chrono>

class QComboBox;
class QWidget;

// A person's pointer on the real windows: every press, release, move and wheel turn is handed to
// the window system's input of the top-level window under it, as a mouse on the display would
// send it, so Qt finds the widget there itself. Whatever covers a widget (an overlay, a dialog,
// a panel that slid over it) takes the click instead, as it would from a person.
namespace Sorvane::Testing::Pointer {

// A point of a widget (its centre unless given) in its top-level window.
QPoint InWindow(const QWidget& widget, QPoint at);

void Move(QWidget& widget, QPoint at);
void Press(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void Release(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
// Press and release at the widget's centre, or at the given point of it.
void Click(QWidget& widget, Qt::MouseButton button = Qt::LeftButton);
void Click(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);

// Scrolls the scroll area that holds the widget with the wheel, over the area, until the widget
// lies whole in view (or as much of it as fits); does nothing outside a scroll area.
void ScrollIntoView(QWidget& widget);

// Opens the combo box's list with a click and clicks the entry with the text. False when the
// list did not open or has no such entry.
bool Pick(QComboBox& combo, const QString& text);

} // namespace Sorvane::Testing::Pointer
