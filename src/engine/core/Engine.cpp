/*
 * Runs the game frame by frame and fixes the order in which the subsystems take their turn. Step
 * checks whether to go on, then calls Frame, which reads the time and input, runs the fixed steps,
 * updates, animation and tweens, renders, and only then applies destroys and scene changes. Signal
 * handlers leave just a flag behind for polling, and Reset clears the state of a run while keeping
 * the backend.
 */
#include "Engine.h"

#include <chrono>
#include <csignal>

#include "Component.h"
#include "FramePacing.h"
#include "MainThread.h"
#include "Routines.h"
#include "SceneManager.h"
#include "Time.h"
#include "World.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/io/ResourceCache.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Engine& Engine::Get() {
    // Never destroyed: components may still unregister from the subsystems while the program
    // exits.
    static Engine& engine = *new Engine;
    return engine;
}

Engine::Engine() : audio_(new Audio), tweens_(new TweenManager) {}

Engine::~Engine() = default;

// The previous backend is destroyed here; after a null one, the next Frame makes a headless
// backend.
void Engine::SetBackend(std::unique_ptr<Backend> backend) {
    backend_ = std::move(backend);
}

void Engine::FixedSteps() {
    World& world = World::Get();
    fixedAccumulator_ += Time::deltaTime();
    // A tiny tolerance keeps 0.02 s frames from losing a step to rounding.
    while (fixedAccumulator_ >= Time::kFixedDeltaTime - 1e-7) {
        // The remainder carries over to later frames: with steps of 0.02 s, a frame of 0.05 s runs
        // two and leaves 0.01 s.
        fixedAccumulator_ -= Time::kFixedDeltaTime;
        Time::SetInFixedStep(true);
        world.RunFixedUpdate();
        Physics2D::RunTriggerPass();
        Time::SetInFixedStep(false);
        // Starts left pending by this step run before the next step, not after the whole batch.
        world.RunStarts();
    }
}

void Engine::Frame() {
    if (!backend_) backend_ = std::make_unique<HeadlessBackend>();
    World& world = World::Get();
    Time::BeginFrame(backend_->BeginFrame(FramePacing::MinimumFrameTime(targetFrameRate_)));
    backend_->PollEvents();
    MainThread::Drain();
    Input::ProcessEvents();  // queued keys and pointer events, in order
    world.RunStarts();
    FixedSteps();
    world.RunStarts();
    world.RunUpdate();
    Routines::Get().Tick(false);
    Animator::UpdateAll();
    tweens_->Update();
    world.RunLateUpdate();
    Renderer::RenderFrame();
    backend_->Present();
    Routines::Get().Tick(true);  // end-of-frame routines
    // Destroys wait until the hooks, rendering and end-of-frame routines are done, and are flushed
    // before a pending scene change.
    world.FlushDestroys();
    SceneManager::ProcessPending();
    audio_->EndFrame();  // mixes the frame's real time when no device does
    // Stored before the count goes up, so a thread that acquires the new count also sees the
    // resting state of that frame or a later one.
    resting_.store(applicationPaused_ || Time::timeScale() == 0, std::memory_order_release);
    completedFrames_.fetch_add(1, std::memory_order_acq_rel);
}

namespace {
// A signal handler may interrupt any code, so it writes only this type, which is set in one piece.
volatile std::sig_atomic_t signalled = 0;

constexpr int kQuitSignals[] = {SIGINT, SIGTERM,
#ifdef SIGHUP
                                SIGHUP
#endif
};

extern "C" void OnQuitSignal(int sig) {
    // A second signal restores the default action and raises itself again, so a program that no
    // longer reaches its poll can still be ended.
    if (signalled) {
        std::signal(sig, SIG_DFL);
        std::raise(sig);
        return;
    }
    signalled = 1;
}
}  // namespace

void Engine::QuitOnSignals() {
    for (int sig : kQuitSignals) std::signal(sig, OnQuitSignal);
}

bool Engine::quitSignalled() {
    return signalled != 0;
}

bool Engine::Step(double seconds, const std::function<void(double)>& frameDone) {
    using Clock = std::chrono::steady_clock;
    // A limit of 0 or less means no time limit; the small tolerance keeps rounding from adding one
    // more frame.
    if (quitRequested() || (seconds > 0 && Time::realtimeAsDouble() >= seconds - 1e-9))
        return false;
    Clock::time_point start = Clock::now();
    Frame();
    if (frameDone)
        frameDone(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    return true;
}

void Engine::SendApplicationPause(bool paused) {
    // Set before the hooks run; Frame also reads it to work out the resting state.
    applicationPaused_ = paused;
    World::Get().ForEachEnabled([&](Component* c) { c->OnApplicationPause(paused); });
}
void Engine::SendApplicationFocus(bool focused) {
    World::Get().ForEachEnabled([&](Component* c) { c->OnApplicationFocus(focused); });
}
void Engine::SendApplicationQuit() {
    World::Get().ForEachEnabled([](Component* c) { c->OnApplicationQuit(); });
}

void Engine::Reset() {
    // The world goes first, while the subsystems its components may still call keep their state.
    World::Get().Clear();
    SceneManager::Reset();
    MainThread::Clear();
    Time::Reset();
    fixedAccumulator_ = 0;
    targetFrameRate_ = kDefaultTargetFrameRate;
    quitRequested_ = false;
    applicationPaused_ = false;
    Input::Reset();
    EventSystem::Reset();
    Physics2D::Reset();
    tweens_->Clear();
    Renderer::Reset();
    audio_->Reset();
    // Comes last, so that assets held only by what was cleared above can count as unused.
    ResourceCache::UnloadUnused();
}

}  // namespace engine
