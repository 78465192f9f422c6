// Frames of a menu canvas: 40 labelled buttons in a sized-to-content column beside a snapping
// list of 5 panels. Steady frames only check the layout; a relayout frame re-runs it after a
// size changed. Both report heap allocations per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "app/App.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/io/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlRenderTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;

// Makes a child object with a rectangle of the given size and returns the rectangle, so that
// callers can add further components through its gameObject().
RectTransform* Box(const std::string& name, Transform* parent, Vector2 size) {
    auto* rect = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
}

// Returns the first button's rectangle, which the relayout benchmark resizes.
RectTransform* BuildMenu() {
    // Clears what an earlier benchmark in the same process left behind; the engine is a single
    // shared instance.
    Engine::Get().Reset();
    Engine::Get().SetBackend(std::make_unique<HeadlessBackend>());
    app::InstallDrivers();
    Resources::SetRoot(DENTIST_ASSETS_DIR);
    auto* canvasObject = GameObject::Create("canvas");
    canvasObject->AddComponent<Canvas>()->referenceResolution = {1280, 720};
    canvasObject->AddComponent<GraphicRaycaster>();
    // The height starts at 0 because the fitter added below sets it from the content. Forty
    // buttons of 40 with 39 gaps of 4 come to 1756.
    auto* column = Box("column", canvasObject->transform(), {200, 0});
    column->gameObject()->AddComponent<VerticalLayoutGroup>()->SetSpacing(4);
    column->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    RectTransform* first = nullptr;
    for (int i = 0; i < 40; ++i) {
        auto* button = Box("button", column->transform(), {180, 40});
        button->gameObject()->AddComponent<Image>();
        button->gameObject()->AddComponent<Button>();
        // The label gets no size of its own; Stretch ties it to the button instead, so it follows
        // when the relayout benchmark resizes the first button.
        auto* label = Box("label", button->transform(), {});
        label->Stretch();
        auto* text = label->gameObject()->AddComponent<Text>();
        text->SetFont("fonts/Comfortaa-Bold");
        text->SetText("Button " + std::to_string(i));
        if (!first) first = button;
    }
    auto* view = Box("view", canvasObject->transform(), {800, 500});
    auto* content = Box("content", view->transform(), {100, 100});
    for (int i = 0; i < 5; ++i)
        Box("panel", content->transform(), {600, 400})->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<ScrollSnap>()->content = content;
    // A few frames let the first layout happen here and not in the measurement.
    for (int i = 0; i < 3; ++i) Engine::Get().Frame();
    return first;
}

// Runs the given frame three times to warm up, then times it and reports the average allocations.
// The callback receives an index that restarts at 0 for the timed loop, so a frame can vary its
// work by parity. The counter is read outside the loop, so whatever the callback allocates is
// included.
template <typename F>
void Measure(benchmark::State& state, F&& frame) {
    for (int i = 0; i < 3; ++i) frame(i);
    size_t before = AllocationCount();
    int i = 0;
    for (auto _ : state) frame(i++);
    state.counters["allocs/frame"] =
        double(AllocationCount() - before) / double(state.iterations());
}

void BM_UiSteadyFrame(benchmark::State& state) {
    BuildMenu();
    Measure(state, [](int) { Engine::Get().Frame(); });
    Engine::Get().Reset();
}
BENCHMARK(BM_UiSteadyFrame);

void BM_UiRelayoutFrame(benchmark::State& state) {
    RectTransform* first = BuildMenu();
    Measure(state, [first](int i) {
        // Even indices give a height of 40 and odd ones 41, so the size differs from one timed
        // frame to the next and the layout has something to redo. A constant size would measure a
        // steady frame instead.
        first->SetSizeDelta({180, float(40 + i % 2)});
        Engine::Get().Frame();
    });
    Engine::Get().Reset();
}
BENCHMARK(BM_UiRelayoutFrame);

// The steady frame drawn into a 1280 x 720 software target, text and sprites included.
void BM_UiDrawnFrame(benchmark::State& state) {
    BuildMenu();
    auto target = SdlRenderTarget::CreateSoftware(1280, 720);
    // Each iteration advances the engine and then draws, so the cost over BM_UiSteadyFrame is that
    // of drawing. The target is captured by reference and outlives the loop.
    Measure(state, [&](int) {
        Engine::Get().Frame();
        Renderer::DrawFrame(*target);
    });
    Engine::Get().Reset();
}
BENCHMARK(BM_UiDrawnFrame);

}  // namespace
