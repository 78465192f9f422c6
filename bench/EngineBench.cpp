// One frame of the engine against a plain loop doing the same calls, and allocations per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/headless/HeadlessBackend.h"

namespace {

// An empty body the optimiser must keep, in both the engine's components and the plain loop.
inline void Nothing() {
    asm volatile("");
}

class Idle : public engine::Component {
public:
    void Update() override { Nothing(); }
};

class Waiter : public engine::Component {
public:
    engine::Routine Loop() {
        for (;;) co_await engine::NextFrame();
    }
};

void FreshEngine() {
    engine::Engine::Get().Reset();
    engine::Engine::Get().SetBackend(std::make_unique<engine::HeadlessBackend>());
}

// Runs frames and reports the heap allocations each one made once warm.
void RunFrames(benchmark::State& state) {
    auto& engine = engine::Engine::Get();
    for (int i = 0; i < 3; ++i) engine.Frame();
    size_t before = AllocationCount();
    for (auto _ : state) engine.Frame();
    state.counters["allocs/frame"] =
        double(AllocationCount() - before) / double(state.iterations());
    engine.Reset();
}

void BM_Frame_10kIdleComponents(benchmark::State& state) {
    FreshEngine();
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create("idle")->AddComponent<Idle>();
    RunFrames(state);
}
BENCHMARK(BM_Frame_10kIdleComponents);

struct Base {
    virtual ~Base() = default;
    virtual void Tick() = 0;
};
struct Derived : Base {
    __attribute__((noinline)) void Tick() override { Nothing(); }
};

void BM_PlainLoop_10kVirtualCalls(benchmark::State& state) {
    std::vector<std::unique_ptr<Base>> items;
    for (int i = 0; i < 10000; ++i) items.push_back(std::make_unique<Derived>());
    for (auto _ : state) {
        for (auto& item : items) item->Tick();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainLoop_10kVirtualCalls);

void BM_Frame_1000RoutinesWaitingAFrame(benchmark::State& state) {
    FreshEngine();
    for (int i = 0; i < 1000; ++i) {
        auto* w = engine::GameObject::Create("waiter")->AddComponent<Waiter>();
        w->StartRoutine(w->Loop());
    }
    RunFrames(state);
}
BENCHMARK(BM_Frame_1000RoutinesWaitingAFrame);

}  // namespace
