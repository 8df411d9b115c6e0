#include "Platform/ProgramDirectory.h"

namespace Sorvane {

std::filesystem::path ProgramDirectory()
{
    // The kernel's link to the executable, so a program started through a symbolic link or from
    // another working directory still finds its own files.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace Sorvane
