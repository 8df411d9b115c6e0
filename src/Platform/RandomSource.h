#pragma once

namespace Sorvane {

// A source of uniformly distributed integers.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // A uniform draw from 0 to maxExclusive - 1; 0 when maxExclusive is 0.
    virtual int Next(int maxExclusive) = 0;
};

} // namespace Sorvane
