#pragma once

#include "Platform/ObservableObject.h"

namespace Sorvane {

// The common base of the view models; it adds nothing to the observable object.
class ViewModelBase : public ObservableObject
{
protected:
    ViewModelBase() = default;
    ~ViewModelBase() = default;
};

} // namespace Sorvane
