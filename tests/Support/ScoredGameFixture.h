#pragma once

#include "Models/Game.h"
#include "Models/InteractiveModeStatsDialogContent.h"
#include "Platform/Duration.h"
#include "Platform/ManualScheduler.h"
#include "Support/GameFixture.h"
#include "Support/GameTimeline.h"

#include <any>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Sorvane::Testing {

inline const std::string kCanceled = "The operation was canceled.";
// The cadence every game in C, octave 4, starts with.
inline const std::string kCadence =
    "0 PlayNote 60 | 500 ReleaseNote 60 | 500 PlayNote 65 | "
    "1000 ReleaseNote 65 | 1000 PlayNote 67 | 1500 ReleaseNote 67 | "
    "1500 PlayNote 60 | 2000 ReleaseNote 60";

// Runs virtual time in steps of 10 ms until a new question of a scored game waits for its
// answer; false if none comes within ten seconds.
inline bool AdvanceUntilAsked(const Game& game, ManualScheduler& scheduler)
{
    const auto previous = game.PendingAnswer();
    for (int step = 0; step < 1000; ++step) {
        const auto& slot = game.PendingAnswer();
        if (slot && slot != previous && !slot->IsCompleted()
            && (game.ActiveGameMode() == GameMode::ChordQuality || game.PendingQuizDegree()))
            return true;
        scheduler.AdvanceBy(std::chrono::milliseconds(10));
    }
    return false;
}

// A game fixture that also keeps the game's statistics requests and records what the game
// shows, with helpers for the scored modes.
class ScoredGameFixture : public GameFixture
{
protected:
    ScoredGameFixture() { ListenForDialogs(); }

    // Keeps every statistics request and what the game looked like when it came.
    void ListenForDialogs()
    {
        dialogListener = game.SubscribeDialogNeeded([this](const DialogRequestedEventArgs& e) {
            dialogs.push_back(
                std::any_cast<std::shared_ptr<const InteractiveModeStatsDialogContent>>(
                    e.Content()));
            roundsAtDialog.push_back(
                game.InteractiveModeRounds() * 100 + game.ChordQualityModeRounds());
            playingAtDialog = game.IsPlaying();
        });
    }

    const InteractiveStats* Entry(std::size_t dialog, const std::string& key) const
    {
        for (const auto& [name, stats] : dialogs.at(dialog)->ModeStats()->Stats()) {
            if (name == key)
                return &stats;
        }
        return nullptr;
    }

    static std::int32_t AnswerCount(const InteractiveModeStats& stats)
    {
        std::int32_t count = 0;
        for (const auto& [name, entry] : stats.Stats())
            count += entry.TimesCorrect() + entry.TimesIncorrect();
        return count;
    }

    // Statistics of a single round: the key asked, answered right, or wrong and then taken for
    // mistakenFor, responseMs after the question.
    static void ExpectOneRound(const InteractiveModeStats& stats, const std::string& key,
        bool correct, const std::vector<std::string>& mistakenFor, std::int64_t responseMs)
    {
        ASSERT_EQ(stats.Stats().size(), 1u);
        EXPECT_EQ(stats.Stats()[0].first, key);
        const auto& entry = stats.Stats()[0].second;
        EXPECT_EQ(entry.TimesCorrect(), correct ? 1 : 0);
        EXPECT_EQ(entry.TimesIncorrect(), correct ? 0 : 1);
        EXPECT_EQ(entry.MistakenFor(), mistakenFor);
        EXPECT_EQ(entry.TotalResponseTime(), FromMilliseconds(responseMs));
    }

    bool AdvanceUntilAsked() { return Testing::AdvanceUntilAsked(game, scheduler); }

    // Stopped, with everything the views show reset. (A ChordQuality chord may ring on.)
    void ExpectIdle()
    {
        EXPECT_FALSE(game.IsPlaying());
        EXPECT_FALSE(game.ActiveGameMode());
        EXPECT_EQ(game.InteractiveModeRounds(), 1);
        EXPECT_EQ(game.ChordQualityModeRounds(), 1);
        EXPECT_EQ(game.AnswerState(), AnswerState::Neutral);
        EXPECT_EQ(game.GameResponse(), nullptr);
        EXPECT_FALSE(game.PendingQuizDegree());
    }

    GameTimeline timeline{game};
    std::vector<std::shared_ptr<const InteractiveModeStatsDialogContent>> dialogs;
    // InteractiveModeRounds * 100 + ChordQualityModeRounds when each request came.
    std::vector<std::int32_t> roundsAtDialog;
    bool playingAtDialog = false;
    Subscription dialogListener;
};

} // namespace Sorvane::Testing
