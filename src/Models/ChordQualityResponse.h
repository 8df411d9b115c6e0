#pragma once

#include "Models/ChordQuality.h"
#include "Models/IModeResponse.h"

#include <memory>

namespace Sorvane {

// A chord quality named by the user or revealed by the game.
class ChordQualityResponse final : public IModeResponse
{
public:
    explicit ChordQualityResponse(ChordQuality quality)
        : quality_(quality)
    { }

    static std::shared_ptr<const ChordQualityResponse> Create(ChordQuality quality)
    {
        return std::make_shared<const ChordQualityResponse>(quality);
    }

    ChordQuality Quality() const { return quality_; }

private:
    ChordQuality quality_;
};

} // namespace Sorvane
