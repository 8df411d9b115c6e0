#include "Controls/DialogHost.h"

#include "Models/InteractiveModeStatsDialogContent.h"

namespace Sorvane {

// The statistics of a finished scored game. Until its table is built the card shows only its
// close button.
void DialogHost::BuildInteractiveStatsDialogContent(
    const std::shared_ptr<const InteractiveModeStatsDialogContent>& /*content*/,
    QWidget& /*contentPanel*/, MainViewModel& /*dataContext*/)
{ }

} // namespace Sorvane
