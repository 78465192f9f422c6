// Raising an event with object-and-member subscribers and lambda subscribers, and the heap
// allocations each raise makes.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace {

struct Listener : engine::Object {
    void Hit(int v) { benchmark::DoNotOptimize(sum += v); }
    int sum = 0;
};

void BM_Event_Raise(benchmark::State& state) {
    const int subscribers = int(state.range(0));
    // The event is given raw listener pointers, so each listener has its own heap block that stays
    // put when the vector grows. Declared before the event, the listeners also outlive it.
    std::vector<std::unique_ptr<Listener>> listeners;
    engine::Event<int> event;
    int lambdaSum = 0;
    // Each pass adds two subscribers, one of each kind, so Arg(64) raises to 128 handlers.
    for (int i = 0; i < subscribers; ++i) {
        listeners.push_back(std::make_unique<Listener>());
        event.Add(listeners.back().get(), &Listener::Hit);
        event.Add([&lambdaSum](int v) { benchmark::DoNotOptimize(lambdaSum += v); });
    }
    // Raised once before counting, to keep any first-call allocations out of the figure.
    event.Invoke(1);
    size_t before = AllocationCount();
    for (auto _ : state) event.Invoke(1);
    state.counters["allocs/raise"] =
        double(AllocationCount() - before) / double(state.iterations());
}
BENCHMARK(BM_Event_Raise)->Arg(1)->Arg(8)->Arg(64);

}  // namespace
