#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Sorvane {

// What the melody bar draws: the degree label in each slot and the slots answered wrongly. The
// map and the list are shared, not copied: the melody loop writes into the map it already
// published and then publishes a new state holding the same map, so the bar redraws on every new
// object and reads the map as it is then.
class MelodyBarState
{
public:
    using EntryMap = std::map<std::int32_t, std::string>;
    using IndexList = std::vector<std::int32_t>;

    MelodyBarState()
        : entries_(std::make_shared<EntryMap>())
        , wrongIndices_(std::make_shared<IndexList>())
    { }

    MelodyBarState(std::shared_ptr<EntryMap> entries, std::shared_ptr<IndexList> wrongIndices)
        : entries_(std::move(entries))
        , wrongIndices_(std::move(wrongIndices))
    {
        if (!entries_ || !wrongIndices_)
            throw std::invalid_argument("A melody bar state needs its entries and wrong slots.");
    }

    // Slot index (from 0) to degree label; a slot without entry shows no label.
    const std::shared_ptr<EntryMap>& Entries() const { return entries_; }
    // The slots answered wrongly, in ascending order.
    const std::shared_ptr<IndexList>& WrongIndices() const { return wrongIndices_; }

private:
    std::shared_ptr<EntryMap> entries_;
    std::shared_ptr<IndexList> wrongIndices_;
};

} // namespace Sorvane
