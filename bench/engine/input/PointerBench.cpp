// A frame holding a whole short drag among 60 world colliders: press, a move past the threshold
// and release, so two ray-casts and the down, begin-drag, drag, up and end-drag deliveries; with
// the allocations per frame (goal: none).
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics/BoxCollider2D.h"

namespace {

using namespace engine;

class Draggable : public Component,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
public:
    void OnPointerDown(PointerEventData&) override { ++calls; }
    void OnPointerUp(PointerEventData&) override { ++calls; }
    void OnBeginDrag(PointerEventData&) override { ++calls; }
    // The object follows the pointer, so the colliders shift from their starting row as gestures
    // go on.
    void OnDrag(PointerEventData& e) override { transform()->SetPosition(e.worldPosition); }
    void OnEndDrag(PointerEventData&) override { ++calls; }
    int calls = 0;
};

void BM_PointerGestureFrame(benchmark::State& state) {
    Engine::Get().Reset();
    Engine::Get().SetBackend(std::make_unique<HeadlessBackend>());
    GameObject::Create("camera")->AddComponent<Camera>();
    // The row runs from x = -8 to -8 + 59 * 0.27 = 7.93.
    for (int i = 0; i < 60; ++i) {
        auto* go = GameObject::Create("target");
        go->transform()->SetPosition({-8 + i * 0.27f, 0});
        go->AddComponent<BoxCollider2D>();
        go->AddComponent<Draggable>();
    }
    // The lambda keeps its own x between calls, hence mutable. It climbs by 7 from 100 to 1101 and
    // then returns to 100, a cycle of 144 positions, so successive presses land in different
    // places along the row.
    auto gesture = [x = 100.0f]() mutable {
        x = x > 1100 ? 100 : x + 7;
        // All three events are queued before the frame runs, which puts the whole gesture in one
        // frame. The move and the release share a position, 20 to the right of the press.
        Input::QueuePointerDown({x, 360});
        Input::QueuePointerMove({x + 20, 360});
        Input::QueuePointerUp({x + 20, 360});
        Engine::Get().Frame();
    };
    // 200 gestures cover more than one full sweep of 144, so buffers can grow before allocations
    // are counted.
    for (int i = 0; i < 200; ++i) gesture();
    size_t before = AllocationCount();
    for (auto _ : state) gesture();
    state.counters["allocs_per_iter"] =
        double(AllocationCount() - before) / double(state.iterations());
}
BENCHMARK(BM_PointerGestureFrame);

}  // namespace
