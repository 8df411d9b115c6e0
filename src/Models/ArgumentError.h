#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace Sorvane {

// An argument that the operation cannot take. what() is the message alone; the parameter's name
// travels separately so callers can tell which argument was wrong.
class ArgumentError : public std::invalid_argument
{
public:
    ArgumentError(const std::string& message, std::string paramName)
        : std::invalid_argument(message)
        , paramName_(std::move(paramName))
    { }

    const std::string& ParamName() const noexcept { return paramName_; }

private:
    std::string paramName_;
};

} // namespace Sorvane
