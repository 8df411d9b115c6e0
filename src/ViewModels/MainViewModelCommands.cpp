#include "ViewModels/FolkDatabaseDialogContent.h"
#include "ViewModels/MainViewModel.h"

#include <memory>

namespace Sorvane {

void MainViewModel::Repeat()
{
    game_.TryRepeatQuizAsync().Detach(commands_);
}

void MainViewModel::TogglePlay()
{
    game_.TogglePlay().Detach(commands_);
}

void MainViewModel::FolkMediaSeek(double milliseconds)
{
    game_.FolkMediaSeek(milliseconds);
}

void MainViewModel::OpenFoldDatabaseDialog()
{
    ShowDialog(std::make_shared<const FolkDatabaseDialogContent>());
}

void MainViewModel::GameDialogNeeded(const DialogRequestedEventArgs& request)
{
    ShowDialog(request.Content());
}

void MainViewModel::ShowDialog(const std::any& content)
{
    // Before the main view hands over its host there is nowhere to show anything.
    if (dialogHost_)
        dialogHost_->Show(content, *this);
}

} // namespace Sorvane
