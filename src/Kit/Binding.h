#pragma once

#include "Kit/StyleClass.h"
#include "Platform/ObservableObject.h"
#include "Platform/Subscription.h"
#include "ViewModels/PropertyAccessor.h"

#include <QObject>
#include <QSignalBlocker>
#include <QString>
#include <QWidget>

#include <utility>

namespace Sorvane::Bind {

// Bindings from the widgets to the view model, the game and the options, through the accessors
// of src/ViewModels. Every binding applies the source's value at once and again on every change
// notification of its property, by name.
//
// Guarantees:
// - a binding lives exactly as long as its target widget: its subscription is owned by the
//   widget (a child object), so nothing is applied to a widget that has been destroyed, and
//   no widget signal reaches a source after the widget has gone;
// - a model change is applied with the widget's signals blocked, so it never echoes back to
//   the source;
// - a widget edit is written through the accessor, that is through the source's setter with its
//   rule and hooks;
// - a source may be destroyed before its bound widgets (subscriptions may outlive what they
//   subscribed to), but a widget must not be edited once its source is gone.
// The subscription ends when the widget's QObject part is destroyed, after the widget's own
// destructor: a destructor must not change a model its widget is bound to. GUI thread only.

// When a boolean source shows its effect: while it is true, or while it is false.
enum class When
{
    True,
    False,
};

// Keeps a subscription for as long as the owner lives.
void Keep(QObject& owner, Subscription subscription);

// Applies the property's value to the target now and after every change of it.
template <typename Owner, typename Value, typename Apply>
void OneWay(QObject& target, Owner& source, PropertyAccessor<Owner, Value> property, Apply apply)
{
    apply(property.Read(source));
    Keep(target,
        source.SubscribePropertyChanged([&source, property, apply](const ObservableObject&,
                                            const PropertyChangedEventArgs& args) {
            if (args.PropertyName == property.Name())
                apply(property.Read(source));
        }));
}

// OneWay with the target's signals blocked while the value is applied, and the target's edits,
// reported by its signal, written back through the accessor after toValue has turned the
// signal's argument into the property's type.
template <typename Owner, typename Value, typename Target, typename Sender, typename Arg,
    typename Apply, typename ToValue>
void TwoWay(Target& target, Owner& source, PropertyAccessor<Owner, Value> property, Apply apply,
    void (Sender::*signal)(Arg), ToValue toValue)
{
    OneWay(target, source, property, [&target, apply](const auto& value) {
        const QSignalBlocker blocker(&target);
        apply(value);
    });
    QObject::connect(&target, signal, &target,
        [&source, property, toValue](Arg edited) { property.Write(source, toValue(edited)); });
}

// TwoWay where the signal's argument converts to the property's type as it is.
template <typename Owner, typename Value, typename Target, typename Sender, typename Arg,
    typename Apply>
void TwoWay(Target& target, Owner& source, PropertyAccessor<Owner, Value> property, Apply apply,
    void (Sender::*signal)(Arg))
{
    TwoWay(target, source, property, std::move(apply), signal,
        [](Arg edited) { return static_cast<std::remove_cvref_t<Value>>(edited); });
}

// The style class is present while the source is true (When::True) or false (When::False).
template <typename Owner>
void Class(QWidget& target, Owner& source, PropertyAccessor<Owner, bool> property,
    const QString& className, When when = When::True)
{
    OneWay(target, source, property, [&target, className, when](bool value) {
        StyleClass::Set(target, className, value == (when == When::True));
    });
}

// The widget is shown while the source is true (or false); a hidden widget takes no room in
// its layout.
template <typename Owner>
void Visible(
    QWidget& target, Owner& source, PropertyAccessor<Owner, bool> property, When when = When::True)
{
    OneWay(target, source, property,
        [&target, when](bool value) { target.setVisible(value == (when == When::True)); });
}

// The widget takes input while the source is true (or false).
template <typename Owner>
void Enabled(
    QWidget& target, Owner& source, PropertyAccessor<Owner, bool> property, When when = When::True)
{
    OneWay(target, source, property,
        [&target, when](bool value) { target.setEnabled(value == (when == When::True)); });
}

// The format with every "{0}" replaced by the value: "Octave : {0}" and 4 give "Octave : 4".
QString Format(const QString& format, const QString& value);

} // namespace Sorvane::Bind
