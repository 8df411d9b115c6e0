#pragma once

#include "Platform/RandomSource.h"

#include <cstdint>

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
