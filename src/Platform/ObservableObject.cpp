/*
 * Forwards subscriptions and raises to the two Event members, passing this object as the sender so
 * handlers can tell which object changed.
 */
#include "Platform/ObservableObject.h"

namespace Sorvane {

Subscription ObservableObject::SubscribePropertyChanging(ChangingHandler handler)
{
    return propertyChanging_.Subscribe(std::move(handler));
}

Subscription ObservableObject::SubscribePropertyChanged(ChangedHandler handler)
{
    return propertyChanged_.Subscribe(std::move(handler));
}

void ObservableObject::OnPropertyChanging(const PropertyChangingEventArgs& args) const
{
    propertyChanging_.Raise(*this, args);
}

void ObservableObject::OnPropertyChanged(const PropertyChangedEventArgs& args) const
{
    propertyChanged_.Raise(*this, args);
}

// The temporary argument's name views the caller's string, so a handler must not keep the view
// past the call.
void ObservableObject::OnPropertyChanged(std::string_view propertyName) const
{
    propertyChanged_.Raise(*this, PropertyChangedEventArgs{propertyName});
}

} // namespace Sorvane
