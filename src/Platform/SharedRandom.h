#pragma once

#include "Platform/RandomSource.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace Sorvane {

// The one process-wide random generator every draw of the game uses. Safe from any thread.
// The program never seeds it; tests seed it or replace its draws with a script.
class SharedRandom
{
public:
    SharedRandom() = delete;

    // A uniform draw from 0 to maxExclusive - 1. A bound of 0 draws 0; a negative bound throws
    // std::out_of_range.
    static int Next(int maxExclusive);
    static void Seed(std::uint64_t seed);

    // The entry at a random index of a list or table: one draw below its size. A draw from an
    // empty list, or an index outside it from a source that replaces the generator, throws
    // std::out_of_range rather than reading past its end.
    template <typename Items>
    static const auto& DrawFrom(const Items& items)
    {
        const auto index = Next(static_cast<int>(items.size()));
        if (index < 0 || static_cast<std::size_t>(index) >= items.size())
            throw std::out_of_range("Index was out of range. Must be non-negative and less than "
                                    "the size of the collection.");
        return items[static_cast<std::size_t>(index)];
    }

    // Hands every draw to another source for as long as it lives.
    class ScopedOverride
    {
    public:
        explicit ScopedOverride(RandomSource& source);
        ScopedOverride(const ScopedOverride&) = delete;
        ScopedOverride& operator=(const ScopedOverride&) = delete;
        ~ScopedOverride();

    private:
        RandomSource* previous_;
    };
};

} // namespace Sorvane
