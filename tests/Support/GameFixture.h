#pragma once

#include "Models/ChordQualityResponse.h"
#include "Models/CircleIndexResponse.h"
#include "Models/Game.h"
#include "Models/MusicTheory.h"
#include "Platform/Contains.h"
#include "Platform/Delay.h"
#include "Platform/TaskScope.h"
#include "Support/CapturedStdout.h"
#include "Support/GameProbe.h"
#include "Support/ScriptedRandom.h"
#include "Support/VirtualTimeFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Sorvane::Testing {

// A game whose mode loop a test can replace with a loop of its own, to drive the lifecycle
// without depending on what the real loops do. Without a replacement it runs the real loops.
class ScriptableGame final : public Game
{
public:
    std::function<Task<void>(GameMode)> LoopOverride;

protected:
    Task<void> RunGameLoop(GameMode mode) override
    {
        if (LoopOverride)
            return LoopOverride(mode);
        return Game::RunGameLoop(mode);
    }
};

// A game in virtual time with the recording driver, scripted random draws and captured standard
// output, holding the view model's twelve degree options (all selected) and seven chord-quality
// options (Major and Minor selected), as the view model hands them over.
class GameFixture : public VirtualTimeFixture
{
protected:
    GameFixture()
    {
        game.SetDegrees(degrees);
        game.SetChordQualities(chordQualities);
    }

    static std::shared_ptr<Game::DegreeItems> MakeDegreeItems()
    {
        auto items = std::make_shared<Game::DegreeItems>();
        for (const auto label : MusicTheory::ChromaticDegrees)
            items->push_back(
                std::make_shared<MultiSelectableItem<std::string>>(std::string(label), ""));
        return items;
    }

    static std::shared_ptr<Game::ChordQualityItems> MakeChordQualityItems()
    {
        auto items = std::make_shared<Game::ChordQualityItems>();
        for (const auto quality : kAllChordQualities) {
            auto item = std::make_shared<MultiSelectableItem<ChordQuality>>(
                std::string(ToString(quality)), quality);
            item->SetIsSelected(quality == ChordQuality::Major || quality == ChordQuality::Minor);
            items->push_back(std::move(item));
        }
        return items;
    }

    // Selects exactly the degree options with these labels.
    void SelectDegrees(std::initializer_list<std::string_view> labels)
    {
        for (const auto& item : *degrees)
            item->SetIsSelected(Contains(labels, item->Label()));
    }

    // The settings of a game no view model has set up, in another mode.
    static GameSettings Settings(GameMode mode)
    {
        auto settings = Game().Settings();
        settings.Mode = mode;
        return settings;
    }

    // Starts a game in the mode (through the Play button) and keeps it running in the background.
    // The settings are changed only when they name another mode.
    void Play(GameMode mode)
    {
        if (game.Settings().Mode != mode) {
            auto settings = game.Settings();
            settings.Mode = mode;
            game.ApplySettings(settings);
        }
        ASSERT_FALSE(game.IsPlaying());
        game.TogglePlay().Detach(tasks);
    }

    // Makes every game started from now on wait in its loop until it is stopped, asking and
    // sounding nothing.
    void UseWaitingLoop()
    {
        game.LoopOverride = [this](GameMode) { return WaitUntilStopped(); };
    }

    Task<void> WaitUntilStopped()
    {
        co_await Delay(std::chrono::hours(24 * 365), game.GameCancellation()->Token());
    }

    std::int64_t NowMs() const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(scheduler.Elapsed()).count();
    }

    // The driver's calls other than the drone's, as "0 PlayNote 60 | 500 ReleaseNote 60", timed
    // from sinceMs.
    std::string SoundTrace(std::int64_t sinceMs = 0) const
    {
        std::string trace;
        for (const auto& call : driver.Calls()) {
            if (call.operation == "StartDrone" || call.operation == "StopDrone")
                continue;
            if (!trace.empty())
                trace += " | ";
            trace += std::to_string(call.atMs - sinceMs) + " " + call.operation;
            for (const auto key : call.keys)
                trace += " " + std::to_string(key);
            if (!call.degree.empty())
                trace += " " + call.degree;
        }
        return trace;
    }

    void AnswerCircle(std::int32_t index)
    {
        game.SetUserResponse(CircleIndexResponse::Create(index));
    }
    void AnswerQuality(ChordQuality quality)
    {
        game.SetUserResponse(ChordQualityResponse::Create(quality));
    }

    ScriptedRandom random;
    CapturedStdout console;
    std::shared_ptr<Game::DegreeItems> degrees = MakeDegreeItems();
    std::shared_ptr<Game::ChordQualityItems> chordQualities = MakeChordQualityItems();
    ScriptableGame game;
    // Reaches the state only the game's loops write.
    GameProbe probe{game};
    // Declared after the game: suspended frames are destroyed before it.
    TaskScope tasks;
};

} // namespace Sorvane::Testing
