#pragma once

#include <any>
#include <functional>
#include <utility>

namespace Sorvane {

// A request to the user interface to show a dialog. The content is whatever the dialog host
// recognises by its type; from the game it is always a
// std::shared_ptr<const InteractiveModeStatsDialogContent>.
class DialogRequestedEventArgs
{
public:
    explicit DialogRequestedEventArgs(std::any content)
        : content_(std::move(content))
    { }

    const std::any& Content() const { return content_; }

private:
    std::any content_;
};

// Takes the request alone; there is no sender.
using DialogRequestedEventHandler = std::function<void(const DialogRequestedEventArgs&)>;

} // namespace Sorvane
