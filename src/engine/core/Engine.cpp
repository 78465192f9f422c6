#include "Engine.h"

#include "Component.h"
#include "MainThread.h"
#include "Routines.h"
#include "SceneManager.h"
#include "Time.h"
#include "World.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/io/ResourceCache.h"

namespace engine {

Engine& Engine::Get() {
    static Engine engine;
    return engine;
}

void Engine::SetBackend(std::unique_ptr<Backend> backend) {
    backend_ = std::move(backend);
}

void Engine::AddHook(Phase phase, std::function<void()> hook) {
    hooks_[size_t(phase)].push_back(std::move(hook));
}

void Engine::RunHooks(Phase phase) {
    for (auto& hook : hooks_[size_t(phase)]) hook();
}

void Engine::FixedSteps() {
    World& world = World::Get();
    fixedAccumulator_ += Time::deltaTime();
    // A tiny tolerance keeps 0.02 s frames from losing a step to rounding.
    while (fixedAccumulator_ >= Time::kFixedDeltaTime - 1e-7) {
        fixedAccumulator_ -= Time::kFixedDeltaTime;
        Time::SetInFixedStep(true);
        world.RunFixedUpdate();
        RunHooks(Phase::Physics);
        Time::SetInFixedStep(false);
        world.RunStarts();
    }
}

void Engine::Frame() {
    if (!backend_) backend_ = std::make_unique<HeadlessBackend>();
    World& world = World::Get();
    Time::BeginFrame(backend_->BeginFrame());
    backend_->PollEvents();
    MainThread::Drain();
    RunHooks(Phase::Input);
    world.RunStarts();
    FixedSteps();
    world.RunStarts();
    world.RunUpdate();
    Routines::Get().Tick(false);
    RunHooks(Phase::Animate);
    world.RunLateUpdate();
    RunHooks(Phase::Render);
    backend_->Present();
    Routines::Get().Tick(true);
    world.FlushDestroys();
    SceneManager::ProcessPending();
    RunHooks(Phase::FrameEnd);
}

void Engine::Run(double seconds) {
    while (!quitRequested_ && (seconds <= 0 || Time::realtimeAsDouble() < seconds - 1e-9)) Frame();
}

void Engine::SendApplicationPause(bool paused) {
    World::Get().ForEachEnabled([&](Component* c) { c->OnApplicationPause(paused); });
}
void Engine::SendApplicationFocus(bool focused) {
    World::Get().ForEachEnabled([&](Component* c) { c->OnApplicationFocus(focused); });
}
void Engine::SendApplicationQuit() {
    World::Get().ForEachEnabled([](Component* c) { c->OnApplicationQuit(); });
}

void Engine::Reset() {
    World::Get().Clear();
    SceneManager::Reset();
    MainThread::Clear();
    Time::Reset();
    fixedAccumulator_ = 0;
    quitRequested_ = false;
    onReset.Invoke();
    ResourceCache::UnloadUnused();
}

}  // namespace engine
