#pragma once

namespace Sorvane {

// Asks the dialog host for the folk database dialog; its type alone says so. It travels as a
// std::shared_ptr<const FolkDatabaseDialogContent>, like the statistics content.
class FolkDatabaseDialogContent
{ };

} // namespace Sorvane
