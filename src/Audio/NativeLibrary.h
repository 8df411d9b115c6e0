#pragma once

#include <string>

namespace Sorvane {

// A shared library opened at run time. It stays loaded for the rest of the process: threads the
// library started may still run in it at exit, and the symbols of its code must stay known to
// whoever reports on the process after that.
class NativeLibrary
{
public:
    // Opens the library through the system's normal search. Throws std::runtime_error carrying
    // the loader's own message when it cannot be loaded.
    explicit NativeLibrary(const std::string& fileName);
    NativeLibrary(const NativeLibrary&) = delete;
    NativeLibrary& operator=(const NativeLibrary&) = delete;

    // The address of an exported symbol. Throws std::runtime_error carrying the loader's message
    // when the library has no such symbol.
    void* Symbol(const char* name) const;

private:
    void* handle_;
};

} // namespace Sorvane
