#pragma once

#include "Models/InteractiveModeStats.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace Sorvane {

// What the statistics dialog shows after the twentieth round of a scored game: the very
// statistics object the game filled, not a copy.
class InteractiveModeStatsDialogContent
{
public:
    explicit InteractiveModeStatsDialogContent(
        std::shared_ptr<const InteractiveModeStats> modeStats)
        : modeStats_(std::move(modeStats))
    {
        if (!modeStats_)
            throw std::invalid_argument("The statistics dialog needs statistics.");
    }

    const std::shared_ptr<const InteractiveModeStats>& ModeStats() const { return modeStats_; }

private:
    std::shared_ptr<const InteractiveModeStats> modeStats_;
};

} // namespace Sorvane
