#pragma once

#include "Models/IModeResponse.h"

#include <cstdint>
#include <memory>

namespace Sorvane {

// A segment of the circle of fifths, counted in fifths from the tonic (0 to 11).
class CircleIndexResponse final : public IModeResponse
{
public:
    explicit CircleIndexResponse(std::int32_t index)
        : index_(index)
    { }

    static std::shared_ptr<const CircleIndexResponse> Create(std::int32_t index)
    {
        return std::make_shared<const CircleIndexResponse>(index);
    }

    std::int32_t Index() const { return index_; }

private:
    std::int32_t index_;
};

} // namespace Sorvane
