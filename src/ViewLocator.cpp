/*
 * Turns a view model's type into a new view: FullTypeName gives the readable type name, ViewName
 * rewrites it to the view's name, and the private Build looks that name up in a static table of
 * factories, falling back to a label. Each factory unpacks the std::any itself, so a matching name
 * alone does not make a view.
 */
#include "ViewLocator.h"

#include "ViewModels/MainViewModel.h"
#include "Views/MainView.h"

#include <QLabel>

#include <functional>
#include <map>
#include <memory>

#if defined(__GNUG__)
#include <cstdlib>
#include <cxxabi.h>
#endif

namespace Sorvane {
namespace {

// Makes a view for the object in the pointer it is given, or nothing when the pointer is not
// to the view model the view is made for.
using ViewFactory = std::function<QWidget*(const std::any& data)>;

template <typename View, typename Model>
ViewFactory MakeFactory()
{
    return [](const std::any& data) -> QWidget* {
        // Null unless the any holds exactly a Model*: a pointer to const fails, and Build then
        // shows the label instead.
        const auto* model = std::any_cast<Model*>(&data);
        if (!model)
            return nullptr;
        // Held in a unique_ptr until SetViewModel returns, so a throw there deletes the view; only
        // then does ownership pass to the caller.
        auto view = std::make_unique<View>();
        view->SetViewModel(**model);
        return view.release();
    };
}

const std::map<std::string, ViewFactory, std::less<>>& Views()
{
    static const std::map<std::string, ViewFactory, std::less<>> views{
        {"Sorvane::MainView", MakeFactory<MainView, MainViewModel>()},
    };
    return views;
}

} // namespace

std::string ViewLocator::FullTypeName(const std::type_info& type)
{
#if defined(__GNUG__)
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so std::free releases it; status 0 means
    // the demangling succeeded.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    if (status == 0 && name)
        return name.get();
    return type.name();
#else
    // "class Sorvane::MainViewModel"
    std::string name = type.name();
    for (const std::string_view prefix : {"class ", "struct "}) {
        if (name.starts_with(prefix))
            return name.substr(prefix.size());
    }
    return name;
#endif
}

std::string ViewLocator::ViewName(std::string typeName)
{
    constexpr std::string_view from = "ViewModel";
    constexpr std::string_view to = "View";
    // Searching resumes after the inserted "View": in "Sorvane::MainViewModel" the match at 13
    // becomes "View", the next search starts at 17 and finds nothing.
    for (auto at = typeName.find(from); at != std::string::npos;
         at = typeName.find(from, at + to.size()))
        typeName.replace(at, from.size(), to);
    return typeName;
}

QWidget* ViewLocator::Build(const std::string& viewName, const std::any& data)
{
    if (const auto found = Views().find(viewName); found != Views().end()) {
        if (QWidget* view = found->second(data))
            return view;
    }
    // Reached both for a name missing from the table and for a factory that rejected the data.
    return new QLabel(QStringLiteral("Not Found: ") + QString::fromStdString(viewName));
}

} // namespace Sorvane
