#pragma once

#include <stdexcept>

namespace Sorvane {

// Thrown into whatever waited on a cancelled token; the message is fixed.
class OperationCanceled : public std::runtime_error
{
public:
    OperationCanceled()
        : std::runtime_error("The operation was canceled.")
    { }
};

} // namespace Sorvane
