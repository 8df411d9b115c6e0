#pragma once

#include <filesystem>

namespace Sorvane {

// The directory that holds the running executable: where the program finds the files that ship
// beside it, whatever the working directory is. Throws std::filesystem::filesystem_error when the
// system cannot tell.
std::filesystem::path ProgramDirectory();

} // namespace Sorvane
