// The engine's hot paths in isolation: the observable setter the views follow, a timed wait, a
// cancelled wait and an answered question, all in virtual time.
#include "Platform/AnswerPromise.h"
#include "Platform/CancellationSource.h"
#include "Platform/Delay.h"
#include "Platform/ManualScheduler.h"
#include "Platform/Task.h"
#include "ViewModels/MultiSelectableItem.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace Sorvane {
namespace {

// Alternating the value makes every call a change from the stored one rather than a repeat of it,
// so the single subscriber's path is the one measured.
void ObservableSetterWithOneSubscriber(benchmark::State& state)
{
    MultiSelectableItem<std::string> item;
    int notified = 0;
    auto subscription = item.SubscribePropertyChanged(
        [&](const ObservableObject&, const PropertyChangedEventArgs&) { ++notified; });
    bool selected = true;
    for (auto _ : state) {
        selected = !selected;
        item.SetIsSelected(selected);
    }
    // Keeps the subscriber's count alive so its increments are not discarded.
    benchmark::DoNotOptimize(notified);
}
BENCHMARK(ObservableSetterWithOneSubscriber);

Task<void> WaitOnce(CancellationToken token)
{
    co_await Delay(1ms, token);
}

// Each pass starts a 1 ms wait and advances virtual time by exactly 1 ms, so the delay elapses
// without real sleeping; the source is never cancelled.
void TimedWaitThatElapses(benchmark::State& state)
{
    ManualScheduler scheduler;
    ScopedCurrentScheduler installed(scheduler);
    CancellationSource source;
    for (auto _ : state) {
        auto task = WaitOnce(source.Token());
        scheduler.AdvanceBy(1ms);
        benchmark::DoNotOptimize(task.IsCompleted());
    }
}
BENCHMARK(TimedWaitThatElapses);

// Any std::exception from the wait is caught, so a cancelled wait still ends the task normally.
Task<void> WaitAndSwallow(CancellationToken token)
{
    try {
        co_await Delay(1s, token);
    } catch (const std::exception&) { }
}

// All range(0) waits of a pass (1 or 64) share one source and are cancelled together long before
// their 1 s elapses; items processed counts waits, so the 64-waiter run reports a per-wait rate.
void WaitsCancelledTogether(benchmark::State& state)
{
    ManualScheduler scheduler;
    ScopedCurrentScheduler installed(scheduler);
    const auto waiters = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        CancellationSource source;
        std::vector<Task<void>> tasks;
        // Reserving up front keeps vector growth out of the measured loop.
        tasks.reserve(waiters);
        for (std::size_t i = 0; i < waiters; ++i)
            tasks.push_back(WaitAndSwallow(source.Token()));
        source.Cancel();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(WaitsCancelledTogether)->Arg(1)->Arg(64);

Task<int> AwaitAnswer(std::shared_ptr<AnswerPromise<int>> answer)
{
    co_return co_await answer->Wait();
}

// The result is set after the awaiting task has started; RunUntilIdle runs whatever the scheduler
// has queued before Result is read.
void AnsweredQuestion(benchmark::State& state)
{
    ManualScheduler scheduler;
    ScopedCurrentScheduler installed(scheduler);
    for (auto _ : state) {
        auto answer = AnswerPromise<int>::Create();
        auto task = AwaitAnswer(answer);
        answer->TrySetResult(5);
        scheduler.RunUntilIdle();
        benchmark::DoNotOptimize(task.Result());
    }
}
BENCHMARK(AnsweredQuestion);

} // namespace
} // namespace Sorvane

BENCHMARK_MAIN();
