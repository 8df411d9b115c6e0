// The circle of fifths on Qt's offscreen platform: the time to paint one frame of an 800 × 800
// circle at device pixel ratios 1 and 2 (at rest, while the note ring turns, and after a change
// of what lies outside the ring, of the part the control repaints and of the whole), against a
// budget of 4 ms, a quarter of a 60 Hz frame; and
// the delay inside the program from a mouse press reaching the control to the driver's note-on,
// with the answer written through to a game on the way.
//   build/bench/ui_benchmarks
// Each benchmark reports the median and 95th percentile of its frames or presses as counters.
#include "Controls/CircleOfFifths.h"
#include "Kit/AnimationClock.h"
#include "Kit/Binding.h"
#include "Kit/FrameAnimation.h"
#include "Models/CircleIndexResponse.h"
#include "Models/Game.h"
#include "Models/IAudioDriver.h"
#include "Models/MusicTheory.h"
#include "Models/SharedAudioDriver.h"
#include "Platform/ManualScheduler.h"
#include "ViewModels/GameAccessors.h"
// The test programs' application set-up, shared with this benchmark.
#include "Support/TestApplication.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QRegion>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace Sorvane {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double kBudgetMs = 4.0;

// Remembers when the last note or chord was asked to sound; sounds nothing.
class TimingDriver final : public IAudioDriver
{
public:
    void PlayChord(const Chord&) override { soundedAt = Clock::now(); }
    void ReleaseChord(const Chord&) override { }
    void PlayNote(std::int32_t) override { soundedAt = Clock::now(); }
    void ReleaseNote(std::int32_t) override { }
    void StopNotes() override { }
    void StartDrone(std::int32_t, std::int32_t) override { }
    void StopDrone() override { }
    void PlaySpeechSample(std::string_view) override { }
    void Dispose() override { }

    Clock::time_point soundedAt;
};

class ManualClock final : public AnimationClock
{
public:
    TimePoint Now() const override { return now; }
    TimePoint now{std::chrono::hours(1)};
};

std::shared_ptr<MultiSelectableItemList<std::string>> MakeOptions()
{
    auto items = std::make_shared<MultiSelectableItemList<std::string>>();
    for (const auto label : MusicTheory::ChromaticDegrees) {
        auto item = std::make_shared<MultiSelectableItem<std::string>>();
        item->SetLabel(std::string(label));
        items->push_back(std::move(item));
    }
    return items;
}

// The median and 95th percentile of the samples (milliseconds), as counters in the unit given.
void ReportPercentiles(
    benchmark::State& state, std::vector<double> samples, const std::string& unit, double perMs)
{
    if (samples.empty())
        return;
    std::sort(samples.begin(), samples.end());
    state.counters["median_" + unit] = samples[samples.size() / 2] * perMs;
    state.counters["p95_" + unit] = samples[samples.size() * 95 / 100] * perMs;
}

// A circle as the answer area shows it in Diatonics after a wrong answer, the right one filled
// and the outline red, with the repeat symbol and numerals in the serif face.
struct BusyCircle
{
    BusyCircle()
    {
        circle.resize(800, 800);
        circle.SetIncludedMultiSelectable(options);
        circle.SetGameMode(GameMode::Diatonics);
        circle.SetAnswerState(AnswerState::Incorrect);
        circle.SetGameResponse(CircleIndexResponse::Create(4));
        circle.RotationAnimation().SetClock(clock);
    }

    std::shared_ptr<MultiSelectableItemList<std::string>> options = MakeOptions();
    ManualClock clock;
    CircleOfFifths circle;
};

enum class Frame
{
    // A repaint with nothing changed (an exposure, a parent's repaint).
    AtRest,
    // One frame of the note ring's turn.
    Turning,
    // The repaint after a new answer is revealed, of what the control asks to repaint: the two
    // segments that change.
    Changed,
    // The same change with the whole control repainted, as when something else asks for it.
    ChangedWhole,
};

void PaintFrame(benchmark::State& state, Frame frame)
{
    const double ratio = static_cast<double>(state.range(0));
    BusyCircle busy;
    QImage image(busy.circle.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    const QRectF bounds(busy.circle.contentsRect());
    std::vector<double> frames;
    Key tonic = Key::C;
    int revealed = 4;
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QRegion region(busy.circle.rect());
        if (frame == Frame::Turning) {
            // Start a new turn whenever one ends.
            if (!busy.circle.RotationAnimation().IsRunning()) {
                tonic = tonic == Key::C ? Key::Gflat : Key::C;
                busy.circle.SetTonic(tonic);
            }
            busy.clock.now += std::chrono::milliseconds(16);
            busy.circle.RotationAnimation().Tick();
            region = CircleOfFifthsScene::NoteRingArea(bounds).toAlignedRect();
        } else if (frame == Frame::Changed || frame == Frame::ChangedWhole) {
            const int previous = std::exchange(revealed, revealed == 4 ? 5 : 4);
            busy.circle.SetGameResponse(CircleIndexResponse::Create(revealed));
            if (frame == Frame::Changed) {
                region = QRegion(CircleOfFifthsScene::SegmentArea(bounds, previous).toAlignedRect())
                    + CircleOfFifthsScene::SegmentArea(bounds, revealed).toAlignedRect();
            }
        }
        const auto start = Clock::now();
        busy.circle.render(&image, {}, region, QWidget::RenderFlags());
        const Milliseconds took = Clock::now() - start;
        frames.push_back(took.count());
        state.SetIterationTime(took.count() / 1000.0);
    }
    benchmark::DoNotOptimize(image.constBits());
    ReportPercentiles(state, std::move(frames), "ms", 1.0);
    state.counters["budget_ms"] = kBudgetMs;
}

void PaintAtRest(benchmark::State& state)
{
    PaintFrame(state, Frame::AtRest);
}

void PaintWhileTurning(benchmark::State& state)
{
    PaintFrame(state, Frame::Turning);
}

void PaintAfterAChange(benchmark::State& state)
{
    PaintFrame(state, Frame::Changed);
}

void PaintWholeAfterAChange(benchmark::State& state)
{
    PaintFrame(state, Frame::ChangedWhole);
}

// From a left-button press delivered to the control to the driver's note-on (or chord), with
// the answer bound through to a game as the main content binds it.
void PressToSound(benchmark::State& state)
{
    const bool triads = state.range(0) != 0;
    ManualScheduler scheduler;
    ScopedCurrentScheduler installedScheduler(scheduler);
    TimingDriver driver;
    SharedAudioDriver::Scope installedDriver(driver);
    Game game;
    BusyCircle busy;
    auto& circle = busy.circle;
    circle.SetGameMode(triads ? GameMode::Diatonics : GameMode::Interactive);
    circle.SetOctave(4);
    Bind::TwoWay(
        circle, game, GameAccessors::UserResponse,
        [&circle](ModeResponsePtr r) { circle.SetUserResponse(std::move(r)); },
        &GameInputControlBase::UserResponseChanged);

    // The fifth: a note, and in Diatonics a triad in every mode.
    const QPointF point =
        CircleOfFifths::PointOnCircle(QPointF(400, 400), std::numbers::pi / 6, 350);
    std::vector<double> delays;
    for (auto _ : state) {
        QMouseEvent press(QEvent::MouseButtonPress, point, circle.mapToGlobal(point),
            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, point, circle.mapToGlobal(point),
            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        const auto start = Clock::now();
        QApplication::sendEvent(&circle, &press);
        const Milliseconds took = driver.soundedAt - start;
        QApplication::sendEvent(&circle, &release);
        delays.push_back(took.count());
        state.SetIterationTime(took.count() / 1000.0);
    }
    ReportPercentiles(state, std::move(delays), "us", 1000.0);
}

BENCHMARK(PaintAtRest)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("dpr")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PaintWhileTurning)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("dpr")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PaintAfterAChange)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("dpr")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PaintWholeAfterAChange)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("dpr")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PressToSound)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("triads")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Sorvane

int main(int argc, char** argv)
{
    const auto app = Sorvane::Testing::MakeTestApplication(argc, argv);
    if (!app)
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
