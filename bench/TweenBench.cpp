// The tween engine against a plain loop doing the same easing arithmetic, creation with warm
// pools, and heap allocations per steady-state frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kCount = 64000;
constexpr float kLong = 1e6f;  // seconds: no tween ends while measured

using engine::Tween;
using engine::TweenManager;

void FreshEngine() {
    engine::Engine::Get().Reset();
    engine::Engine::Get().SetBackend(std::make_unique<engine::HeadlessBackend>());
}

void CreateFloatTweens(std::vector<float>& values) {
    for (float& v : values)
        Tween::To(
            nullptr, [p = &v] { return *p; }, [p = &v](float x) { *p = x; }, 1, kLong);
}

// Heap allocations per iteration, under the name other benchmarks of the runner use.
void ReportAllocations(benchmark::State& state, const char* name, size_t allocations) {
    state.counters[name] = double(allocations) / double(state.iterations());
}

void CreateDirectFloatTweens(std::vector<float>& values) {
    for (float& v : values) Tween::To(nullptr, &v, 1, kLong);
}

// One frame of 64,000 float tweens: direct ones (direct 1) or through a getter and a setter.
void BM_TweenUpdate(benchmark::State& state) {
    FreshEngine();
    std::vector<float> values(kCount);
    if (state.range(0) == 1)
        CreateDirectFloatTweens(values);
    else
        CreateFloatTweens(values);
    engine::Engine::Get().Frame();  // starts them, and sets the frame's delta
    size_t before = AllocationCount();
    for (auto _ : state) {
        TweenManager::Get().Update();
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, "allocs/frame", AllocationCount() - before);
    state.SetItemsProcessed(state.iterations() * kCount);
    FreshEngine();
}
BENCHMARK(BM_TweenUpdate)->Unit(benchmark::kMicrosecond)->ArgName("direct")->Arg(1)->Arg(0);

// The same work without the engine: advance, ease, lerp, store. shared_ease 0: each float has its
// own curve, as each tween has; 1: one curve for all, which the compiler may hoist out.
void BM_PlainEaseLoop(benchmark::State& state) {
    struct Item {
        double elapsed = 0;
        float duration = kLong, start = 0, end = 1;
        engine::Ease ease = engine::kDefaultEase;
    };
    std::vector<Item> items(kCount);
    std::vector<float> values(kCount);
    const bool shared = state.range(0) == 1;
    engine::Ease ease = engine::kDefaultEase;
    float dt = 1 / 60.0f;
    benchmark::DoNotOptimize(ease);
    benchmark::DoNotOptimize(dt);
    for (auto _ : state) {
        for (size_t i = 0; i < items.size(); ++i) {
            Item& it = items[i];
            it.elapsed += dt;
            float u = float(it.elapsed / it.duration);
            float p = engine::EaseValue(shared ? ease : it.ease, u);
            values[i] = it.start * (1 - p) + it.end * p;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_PlainEaseLoop)->Unit(benchmark::kMicrosecond)->ArgName("shared_ease")->Arg(0)->Arg(1);

// Creating 64,000 float tweens once the pools have grown to hold them.
void BM_TweenCreate(benchmark::State& state) {
    FreshEngine();
    std::vector<float> values(kCount);
    CreateFloatTweens(values);  // warms the pools
    TweenManager::Get().Clear();
    size_t allocations = 0;
    for (auto _ : state) {
        size_t before = AllocationCount();
        CreateFloatTweens(values);
        allocations += AllocationCount() - before;
        state.PauseTiming();
        TweenManager::Get().Clear();
        state.ResumeTiming();
    }
    ReportAllocations(state, "allocs/64k", allocations);
    state.SetItemsProcessed(state.iterations() * kCount);
    FreshEngine();
}
BENCHMARK(BM_TweenCreate)->Unit(benchmark::kMicrosecond);

// A mixed steady state: shapes on transforms, looping sequences with callbacks, yoyo tweens, a
// paused tween and tweens on unscaled time, run through whole engine frames.
void BM_TweenSteadyFrame(benchmark::State& state) {
    FreshEngine();
    using namespace engine;
    constexpr int kObjects = 1000;
    std::vector<float> values(kObjects);
    int calls = 0;
    for (int i = 0; i < kObjects; ++i) {
        Transform* t = GameObject::Create("tweened")->transform();
        Tweens::Move(t, {5, 5, 0}, 2).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
        Tweens::ShakeRotation(t, 1, {0, 0, 20}).SetLoops(-1);
        Tweens::Scale(t, 2, 0.7f).SetLoops(-1, LoopType::Incremental).SetUpdate(true);
        Sequence::Create(t->gameObject())
            .Append(Tweens::Jump(t, {1, 0, 0}, 1, 2, 0.5f))
            .Join(Tweens::Spiral(t, 0.5f, {0, 0, 1}, SpiralMode::ExpandThenContract))
            .AppendCallback([&calls] { ++calls; })
            .Append(Tween::To(
                nullptr, [p = &values[i]] { return *p; }, [p = &values[i]](float v) { *p = v; }, 3,
                0.25f))
            .SetLoops(-1, LoopType::Yoyo);
        Tweens::Rotate(t, 90, 1).Pause();
    }
    for (int i = 0; i < 120; ++i) Engine::Get().Frame();  // every loop has turned at least once
    size_t before = AllocationCount();
    for (auto _ : state) Engine::Get().Frame();
    ReportAllocations(state, "allocs/frame", AllocationCount() - before);
    state.counters["tweens"] = double(TweenManager::Get().count());
    benchmark::DoNotOptimize(calls);
    FreshEngine();
}
BENCHMARK(BM_TweenSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
