#pragma once

#include "Platform/Event.h"
#include "Platform/PropertyEventArgs.h"
#include "Platform/Subscription.h"
#include "Platform/ValueEquality.h"

#include <string_view>
#include <utility>

namespace Sorvane {

// Base of every object whose properties the views follow. Notifications are delivered
// synchronously to the handlers in subscription order, on the thread that sets the property;
// nothing here locks, so an object and its subscribers share one thread.
class ObservableObject
{
public:
    using ChangingHandler =
        std::function<void(const ObservableObject&, const PropertyChangingEventArgs&)>;
    using ChangedHandler =
        std::function<void(const ObservableObject&, const PropertyChangedEventArgs&)>;

    ObservableObject(const ObservableObject&) = delete;
    ObservableObject& operator=(const ObservableObject&) = delete;

    Subscription SubscribePropertyChanging(ChangingHandler handler);
    Subscription SubscribePropertyChanged(ChangedHandler handler);

protected:
    ObservableObject() = default;
    ~ObservableObject() = default;

    void OnPropertyChanging(const PropertyChangingEventArgs& args) const;
    void OnPropertyChanged(const PropertyChangedEventArgs& args) const;
    // For properties that are derived rather than stored: a fresh argument, no changing
    // notification before it.
    void OnPropertyChanged(std::string_view propertyName) const;

    // The setter rule: an equal value changes nothing; otherwise the changing hook (old and new
    // value), the changing notification, the store, the changed hook, the changed notification.
    template <typename T, typename OnChanging, typename OnChanged>
    bool SetProperty(T& field, T value, const ObservableProperty& property, OnChanging&& onChanging,
        OnChanged&& onChanged)
    {
        if (SameValue(field, value))
            return false;
        onChanging(std::as_const(field), std::as_const(value));
        OnPropertyChanging(property.Changing);
        field = std::move(value);
        onChanged();
        OnPropertyChanged(property.Changed);
        return true;
    }

    template <typename T, typename OnChanged>
    bool SetProperty(T& field, T value, const ObservableProperty& property, OnChanged&& onChanged)
    {
        return SetProperty(
            field, std::move(value), property, [](const T&, const T&) {},
            std::forward<OnChanged>(onChanged));
    }

    template <typename T>
    bool SetProperty(T& field, T value, const ObservableProperty& property)
    {
        return SetProperty(field, std::move(value), property, [] {});
    }

private:
    Event<const ObservableObject&, const PropertyChangingEventArgs&> propertyChanging_;
    Event<const ObservableObject&, const PropertyChangedEventArgs&> propertyChanged_;
};

} // namespace Sorvane
