// Drawing the Showcase scene: a frame into a 1280 x 720 software target (what a screenshot
// costs), a headless frame that draws nothing, and measuring text that was measured before.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "app/App.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/io/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlRenderTarget.h"

namespace {

// Starts from a reset engine, so the benchmarks don't inherit each other's scene. Drivers, asset
// root, screen size and scene registration are in place before the scene loads, since loading may
// draw on them.
void LoadShowcase() {
    auto& engine = engine::Engine::Get();
    engine.Reset();
    engine.SetBackend(std::make_unique<engine::HeadlessBackend>());
    app::InstallDrivers();
    engine::Resources::SetRoot(DENTIST_ASSETS_DIR);
    engine::Screen::Set(1280, 720);
    app::RegisterScenes();
    engine::SceneManager::LoadSceneNow("Showcase");
    // Thirty frames carry the scene past its first moments before anything is timed.
    for (int i = 0; i < 30; ++i) engine.Frame();
}

void BM_DrawFrame_Showcase_Software1280x720(benchmark::State& state) {
    LoadShowcase();
    auto target = engine::SdlRenderTarget::CreateSoftware(1280, 720);
    // One draw before counting keeps first-use work, such as filling caches, out of the
    // allocations. No engine frame runs between draws, so the loop draws the same scene state
    // again and again.
    engine::Renderer::DrawFrame(*target);
    size_t before = AllocationCount();
    for (auto _ : state) engine::Renderer::DrawFrame(*target);
    state.counters["allocs/frame"] =
        double(AllocationCount() - before) / double(state.iterations());
    engine::Engine::Get().Reset();
}
BENCHMARK(BM_DrawFrame_Showcase_Software1280x720)->Unit(benchmark::kMillisecond);

void BM_HeadlessFrame_Showcase(benchmark::State& state) {
    LoadShowcase();
    auto& engine = engine::Engine::Get();
    // Unlike the drawing benchmark, this advances the scene on each iteration, so what it costs
    // may vary as the scene plays.
    for (auto _ : state) engine.Frame();
    engine.Reset();
}
BENCHMARK(BM_HeadlessFrame_Showcase)->Unit(benchmark::kMicrosecond);

// Needs no scene or backend, just the drivers and the asset root. Text, style and width of 300
// stay the same, so from the second iteration on the loop repeats a measurement already made.
void BM_MeasureText_Remembered(benchmark::State& state) {
    app::InstallDrivers();
    engine::Resources::SetRoot(DENTIST_ASSETS_DIR);
    engine::TextStyle style{.size = 32};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            engine::Graphics::MeasureText("¡Hola, ñandú! Cepíllate los dientes", style, 300));
}
BENCHMARK(BM_MeasureText_Remembered);

}  // namespace
