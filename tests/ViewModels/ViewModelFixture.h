#pragma once

#include "Platform/TaskScope.h"
#include "Support/CapturedStdout.h"
#include "Support/GameProbe.h"
#include "Support/VirtualTimeFixture.h"
#include "ViewModels/MainViewModel.h"

#include <string>

namespace Sorvane::Testing {

// A view model over a game in virtual time, with the recording driver and captured standard
// output.
class ViewModelFixture : public VirtualTimeFixture
{
protected:
    // The labels of the degree options that are selected (or enabled), in list order, joined by
    // blanks: "1 2 3 4 5 6 7".
    std::string SelectedDegrees() const
    {
        return Join([](const auto& item) { return item.IsSelected(); });
    }
    std::string EnabledDegrees() const
    {
        return Join([](const auto& item) { return item.IsEnabled(); });
    }

    CapturedStdout console;
    MainViewModel vm;
    Game& game = vm.Game();
    // Reaches the state only the game's loops write.
    GameProbe probe{game};
    // Games a test starts on the game directly; destroyed before the view model and its game.
    TaskScope tasks;

private:
    template <typename Predicate>
    std::string Join(Predicate predicate) const
    {
        std::string labels;
        for (const auto& item : *vm.Degrees()) {
            if (!predicate(*item))
                continue;
            if (!labels.empty())
                labels += ' ';
            labels += item->Label();
        }
        return labels;
    }
};

} // namespace Sorvane::Testing
