#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace Sorvane {

// An argument outside the values the operation accepts: an enumeration value that is no member,
// or an index outside a list. what() is the message alone; the parameter's name travels
// separately.
class ArgumentOutOfRange : public std::out_of_range
{
public:
    ArgumentOutOfRange(const std::string& message, std::string paramName)
        : std::out_of_range(message)
        , paramName_(std::move(paramName))
    { }

    const std::string& ParamName() const noexcept { return paramName_; }

private:
    std::string paramName_;
};

} // namespace Sorvane
