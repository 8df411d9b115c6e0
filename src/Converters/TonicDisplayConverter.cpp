#include "Converters/TonicDisplayConverter.h"

namespace Sorvane {

std::optional<std::string> TonicDisplayConverter::Convert(std::optional<Key> tonic)
{
    if (!tonic)
        return std::nullopt;
    const auto name = ToString(*tonic);
    if (name.size() == 1)
        return std::string(name);
    // Every longer key name is a letter followed by "flat".
    return std::string(name.substr(0, 1)) + "\u266D";
}

} // namespace Sorvane
