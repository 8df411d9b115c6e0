#pragma once

#include "Platform/ObservableObject.h"
#include "Platform/Subscription.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Sorvane::Testing {

// The property notifications of one or more observable objects as text, in the order they came:
// "changing IsSelected", "changed IsSelected". A note, when given, is appended to each entry and
// shows what the test wants to see at that moment: " after 2 calls", " @Melody". Listens for as
// long as the log lives.
class PropertyLog
{
public:
    using Note = std::function<std::string(std::string_view property)>;
    enum class Kinds
    {
        ChangingAndChanged,
        ChangedOnly,
    };

    PropertyLog() = default;
    explicit PropertyLog(ObservableObject& source, Note note = {})
    {
        Watch(source, std::move(note));
    }
    PropertyLog(const PropertyLog&) = delete;
    PropertyLog& operator=(const PropertyLog&) = delete;

    void Watch(ObservableObject& source, Note note = {}, Kinds kinds = Kinds::ChangingAndChanged)
    {
        if (kinds == Kinds::ChangingAndChanged)
            subscriptions_.push_back(source.SubscribePropertyChanging(
                [this, note](const ObservableObject&, const PropertyChangingEventArgs& e) {
                    Record("changing", e.PropertyName, note);
                }));
        subscriptions_.push_back(source.SubscribePropertyChanged(
            [this, note](const ObservableObject&, const PropertyChangedEventArgs& e) {
                Record("changed", e.PropertyName, note);
            }));
    }

    // Every entry, "changing Name<note>" and "changed Name<note>".
    const std::vector<std::string>& Entries() const { return entries_; }
    // One kind alone, without the kind: "Name<note>".
    std::vector<std::string> Changing() const { return Of("changing "); }
    std::vector<std::string> Changed() const { return Of("changed "); }
    // How many times the property was reported changed (entries without a note).
    int ChangedCount(std::string_view property) const
    {
        return static_cast<int>(
            std::count(entries_.begin(), entries_.end(), "changed " + std::string(property)));
    }

    bool Empty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }

private:
    void Record(std::string_view kind, std::string_view property, const Note& note)
    {
        auto entry = std::string(kind) + " " + std::string(property);
        if (note)
            entry += note(property);
        entries_.push_back(std::move(entry));
    }

    std::vector<std::string> Of(std::string_view prefix) const
    {
        std::vector<std::string> names;
        for (const auto& entry : entries_) {
            if (entry.starts_with(prefix))
                names.push_back(entry.substr(prefix.size()));
        }
        return names;
    }

    std::vector<std::string> entries_;
    std::vector<Subscription> subscriptions_;
};

} // namespace Sorvane::Testing
