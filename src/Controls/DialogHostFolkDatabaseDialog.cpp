#include "Controls/DialogHost.h"

namespace Sorvane {

// The embedded folk melodies, one button each. Until they are listed the card shows only its
// close button.
void DialogHost::BuildFolkDatabaseDialogContent(
    QWidget& /*contentPanel*/, MainViewModel& /*dataContext*/)
{ }

} // namespace Sorvane
