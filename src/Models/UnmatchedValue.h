#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Sorvane {

// A value that a table keyed by an enumeration has no entry for; it carries the value so the
// failure says which one.
class UnmatchedValue : public std::logic_error
{
public:
    UnmatchedValue(const std::string& message, std::int32_t value)
        : std::logic_error(message)
        , value_(value)
    { }

    std::int32_t Value() const noexcept { return value_; }

private:
    std::int32_t value_;
};

} // namespace Sorvane
