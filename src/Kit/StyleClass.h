#pragma once

#include <QString>
#include <QStringList>

class QEvent;
class QWidget;

namespace Sorvane::StyleClass {

// Style classes on widgets, as the style sheet sees them: a QStringList in the dynamic property
// "class", matched in the sheet with [class~="Primary"]. A change repolishes the widget so the
// sheet applies at once, and sends the widget a QEvent::DynamicPropertyChange for "class", which
// widgets that animate on a class (collapsing panels, answer buttons) listen to.

inline constexpr char kProperty[] = "class";

QStringList Classes(const QWidget& widget);
bool Has(const QWidget& widget, const QString& name);
// Adding a class the widget has, or removing one it lacks, changes nothing and repolishes
// nothing.
void Add(QWidget& widget, const QString& name);
void Remove(QWidget& widget, const QString& name);
void Set(QWidget& widget, const QString& name, bool present);
// Whether the event is the one a change of the classes sends.
bool IsClassChange(const QEvent& event);

} // namespace Sorvane::StyleClass
