#pragma once

#include <stdexcept>
#include <string_view>
#include <utility>

namespace Sorvane {

// How a view reaches one bound property: its name, which is also the name its owner notifies
// when the value changes, a read function and, for a writable property, a write function that
// goes through the property's setter, so the setter rule and its hooks apply to every value a
// view writes. Accessors are constants, shared by every binding of their property.
template <typename Owner, typename Value>
class PropertyAccessor
{
public:
    using ReadFunction = Value (*)(Owner&);
    using WriteFunction = void (*)(Owner&, Value);

    constexpr PropertyAccessor(
        std::string_view name, ReadFunction read, WriteFunction write = nullptr)
        : name_(name)
        , read_(read)
        , write_(write)
    { }

    constexpr std::string_view Name() const { return name_; }
    constexpr bool IsWritable() const { return write_ != nullptr; }

    Value Read(Owner& source) const { return read_(source); }

    // Throws std::logic_error for a property the views only read.
    void Write(Owner& source, Value value) const
    {
        if (!write_)
            throw std::logic_error("The property cannot be written.");
        write_(source, std::forward<Value>(value));
    }

private:
    std::string_view name_;
    ReadFunction read_;
    WriteFunction write_;
};

} // namespace Sorvane
