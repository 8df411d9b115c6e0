#pragma once

#include "ViewModels/ViewModelBase.h"

#include <QString>

#include <any>
#include <string>
#include <type_traits>
#include <typeinfo>

class QWidget;

namespace Sorvane {

// Finds the view of a view model by name: the view model's full type name with every
// "ViewModel" replaced by "View" names the view, so Sorvane::MainViewModel gets a
// Sorvane::MainView. Views are made from a table of factories keyed by their full names.
class ViewLocator final
{
public:
    ViewLocator() = delete;

    // True for a view model, false for anything else and for no object.
    template <typename Data>
    static bool Match(const Data* data)
    {
        return data != nullptr && std::is_base_of_v<ViewModelBase, Data>;
    }

    // A new view for the object, with the object as its view model; or, when the table has no
    // view of that name for it, a label reading "Not Found: " and the name looked for. Null for
    // no object. The caller owns what it gets.
    template <typename Data>
    static QWidget* Build(Data* data)
    {
        if (!data)
            return nullptr;
        return Build(ViewName(FullTypeName(typeid(Data))), std::any(data));
    }

    // The type's full name, namespaces included: "Sorvane::MainViewModel".
    static std::string FullTypeName(const std::type_info& type);
    // The name with every "ViewModel" replaced by "View".
    static std::string ViewName(std::string typeName);

private:
    // The data is a pointer to the object, whose type the factory checks.
    static QWidget* Build(const std::string& viewName, const std::any& data);
};

} // namespace Sorvane
