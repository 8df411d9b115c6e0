#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Sorvane {

// The files built into the executable, each an immutable byte sequence under a unique name, in
// store order: the speech samples, then the folk melody files. The table is generated at build
// time from src/SpeechSamples and src/FolkDatabase; it is read-only, so any thread may use it.
class ResourceStore
{
public:
    struct Entry
    {
        std::string_view Name;
        std::span<const std::uint8_t> Bytes;
    };

    ResourceStore() = delete;

    // Every resource, in store order.
    static std::span<const Entry> Entries();
    // The bytes of the resource of exactly this name (case-sensitive), or none.
    static std::optional<std::span<const std::uint8_t>> Find(std::string_view name);
};

} // namespace Sorvane
