#pragma once

#include "Models/ChordQualityResponse.h"
#include "Models/CircleIndexResponse.h"
#include "Models/Game.h"
#include "Platform/Scheduler.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Sorvane::Testing {

// Records every change of what the game shows (answer state, revealed answer, round counters,
// melody bar) as text with the virtual time it happened at, so that a test can compare a whole
// round's timeline at once.
class GameTimeline
{
public:
    explicit GameTimeline(Game& game)
        : game_(game)
        , changed_(game.SubscribePropertyChanged(
              [this](const ObservableObject&, const PropertyChangedEventArgs& e) {
                  entries_.push_back(
                      {NowMs(), std::string(e.PropertyName), Describe(game_, e.PropertyName)});
              }))
    { }

    // The changes of one property from sinceMs on, as "300 Neutral", timed from sinceMs.
    std::vector<std::string> Of(std::string_view property, std::int64_t sinceMs = 0) const
    {
        std::vector<std::string> texts;
        for (const auto& entry : entries_) {
            if (entry.property == property && entry.atMs >= sinceMs)
                texts.push_back(std::to_string(entry.atMs - sinceMs) + " " + entry.text);
        }
        return texts;
    }

    // A property's current value as text: "Correct", "none", a circle index, a quality's name,
    // a number, or a melody bar as "{0:1,1:4} wrong[1]".
    static std::string Describe(const Game& game, std::string_view property)
    {
        if (property == "AnswerState")
            return std::string(ToString(game.AnswerState()));
        if (property == "GameResponse")
            return DescribeResponse(game.GameResponse());
        if (property == "InteractiveModeRounds")
            return std::to_string(game.InteractiveModeRounds());
        if (property == "ChordQualityModeRounds")
            return std::to_string(game.ChordQualityModeRounds());
        if (property == "MelodyBarState")
            return DescribeBar(*game.MelodyBarState());
        return "?";
    }

    static std::string DescribeResponse(const ModeResponsePtr& response)
    {
        if (const auto* circle = dynamic_cast<const CircleIndexResponse*>(response.get()))
            return std::to_string(circle->Index());
        if (const auto* quality = dynamic_cast<const ChordQualityResponse*>(response.get()))
            return std::string(ToString(quality->Quality()));
        return "none";
    }

    static std::string DescribeBar(const MelodyBarState& bar)
    {
        std::string text = "{";
        for (const auto& [slot, label] : *bar.Entries()) {
            if (text.size() > 1)
                text += ",";
            text += std::to_string(slot) + ":" + label;
        }
        text += "} wrong[";
        for (std::size_t i = 0; i < bar.WrongIndices()->size(); ++i)
            text += (i > 0 ? "," : "") + std::to_string((*bar.WrongIndices())[i]);
        return text + "]";
    }

private:
    struct Entry
    {
        std::int64_t atMs;
        std::string property;
        std::string text;
    };

    static std::int64_t NowMs()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            Scheduler::Current().Now().time_since_epoch())
            .count();
    }

    const Game& game_;
    std::vector<Entry> entries_;
    Subscription changed_;
};

} // namespace Sorvane::Testing
