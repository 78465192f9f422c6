// The trigger pass over 60 colliders (the most a scene of the game holds), half of them
// triggers, boxes turned at assorted angles, swaying so contacts begin and end; and the
// allocations per pass once the buffers have grown (goal: none).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"

namespace {

using namespace engine;

constexpr int kColliders = 60;

std::vector<Transform*> BuildRow() {
    Engine::Get().Reset();
    Engine::Get().SetBackend(std::make_unique<HeadlessBackend>());
    std::vector<Transform*> row;
    for (int i = 0; i < kColliders; ++i) {
        auto* go = GameObject::Create("c");
        go->transform()->SetPosition({-8 + i * 0.27f, 0});
        go->transform()->SetLocalRotation(i * 7.0f);
        Collider2D* c = i % 2 ? static_cast<Collider2D*>(go->AddComponent<CircleCollider2D>())
                              : go->AddComponent<BoxCollider2D>();
        c->isTrigger = i % 2 == 0;
        row.push_back(go->transform());
    }
    return row;
}

void Sway(std::vector<Transform*>& row, int pass) {
    for (size_t i = 0; i < row.size(); ++i) {
        Vector3 p = row[i]->position();
        row[i]->SetPosition({p.x, std::sin(float(pass) * 0.05f + float(i) * 0.3f) * 3});
    }
}

void BM_TriggerPass(benchmark::State& state) {
    auto row = BuildRow();
    int pass = 0;
    for (; pass < 500; ++pass) {  // lets the contact buffers reach their size
        Sway(row, pass);
        Physics2D::RunTriggerPass();
    }
    size_t before = AllocationCount();
    for (auto _ : state) {
        Sway(row, pass++);
        Physics2D::RunTriggerPass();
    }
    state.counters["allocs_per_iter"] =
        double(AllocationCount() - before) / double(state.iterations());
    state.counters["contacts"] = double(Physics2D::contactCount());
}
BENCHMARK(BM_TriggerPass);

}  // namespace
