#include "Audio/NativeLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

namespace Sorvane {
namespace {

std::string LoaderError(const std::string& fallback)
{
    const char* message = dlerror();
    return message ? message : fallback;
}

} // namespace

NativeLibrary::NativeLibrary(const std::string& fileName)
    : handle_(dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (!handle_)
        throw std::runtime_error(LoaderError(fileName + ": cannot be loaded"));
}

void* NativeLibrary::Symbol(const char* name) const
{
    dlerror(); // a symbol may legitimately be null: only a fresh error tells a missing one
    void* address = dlsym(handle_, name);
    if (const char* message = dlerror())
        throw std::runtime_error(message);
    return address;
}

} // namespace Sorvane
