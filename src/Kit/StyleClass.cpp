/*
 * Reads and writes the list of style classes that a widget carries in its dynamic property. Every
 * change goes through Store, which writes the whole list and repolishes; Add and Remove return
 * before Store when nothing would change.
 */
#include "Kit/StyleClass.h"

#include <QDynamicPropertyChangeEvent>
#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace Sorvane::StyleClass {
namespace {

// Style sheets do not re-match property selectors on their own, so unpolishing and polishing again
// makes [class~=...] rules take effect at once. The update then repaints with them.
void Store(QWidget& widget, const QStringList& classes)
{
    widget.setProperty(kProperty, classes);
    QStyle* style = widget.style();
    style->unpolish(&widget);
    style->polish(&widget);
    widget.update();
}

} // namespace

QStringList Classes(const QWidget& widget)
{
    return widget.property(kProperty).toStringList();
}

bool Has(const QWidget& widget, const QString& name)
{
    return Classes(widget).contains(name);
}

void Add(QWidget& widget, const QString& name)
{
    QStringList classes = Classes(widget);
    if (classes.contains(name))
        return;
    classes.append(name);
    Store(widget, classes);
}

void Remove(QWidget& widget, const QString& name)
{
    QStringList classes = Classes(widget);
    if (classes.removeAll(name) == 0)
        return;
    Store(widget, classes);
}

void Set(QWidget& widget, const QString& name, bool present)
{
    if (present)
        Add(widget, name);
    else
        Remove(widget, name);
}

bool IsClassChange(const QEvent& event)
{
    return event.type() == QEvent::DynamicPropertyChange
        && static_cast<const QDynamicPropertyChangeEvent&>(event).propertyName() == kProperty;
}

} // namespace Sorvane::StyleClass
