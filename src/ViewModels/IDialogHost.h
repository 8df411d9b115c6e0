#pragma once

#include <any>

namespace Sorvane {

class MainViewModel;

// What the view model needs of the overlay that shows dialogs over the main view. The user
// interface implements it and hands it to the view model once the main view is attached.
class IDialogHost
{
public:
    virtual ~IDialogHost() = default;

    // Shows the dialog the content's type asks for; its buttons act on the data context. A
    // content the host does not know gives an empty dialog that can only be closed.
    virtual void Show(const std::any& content, MainViewModel& dataContext) = 0;

protected:
    IDialogHost() = default;
    IDialogHost(const IDialogHost&) = default;
    IDialogHost& operator=(const IDialogHost&) = default;
};

} // namespace Sorvane
