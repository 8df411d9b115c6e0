/*
 * Finds a built-in resource by scanning Entries() in order and returning the bytes of the first
 * exact name match.
 */
#include "Models/ResourceStore.h"

namespace Sorvane {

std::optional<std::span<const std::uint8_t>> ResourceStore::Find(std::string_view name)
{
    for (const Entry& entry : Entries()) {
        if (entry.Name == name)
            return entry.Bytes;
    }
    return std::nullopt;
}

} // namespace Sorvane
