#pragma once
// The main loop. One frame: input -> fixed steps (FixedUpdate, then contacts) -> Update ->
// routines -> tweens -> LateUpdate -> render -> end-of-frame routines -> deferred destroys ->
// pending scene loads.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "Backend.h"
#include "Event.h"

namespace engine {

class Engine {
public:
    // Where subsystems hook into a frame.
    enum class Phase { Input, Physics, Animate, Render, FrameEnd, kCount };

    static Engine& Get();

    void SetBackend(std::unique_ptr<Backend> backend);
    Backend* backend() const { return backend_.get(); }
    bool headless() const { return !backend_ || backend_->headless(); }

    void AddHook(Phase phase, std::function<void()> hook);

    void Frame();
    // Runs frames until the quit request, or until `seconds` of real time when positive.
    void Run(double seconds = 0);

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    // Destroys every object, forgets the loaded scenes and restarts time; subsystems clear
    // their state through onReset, and the resource cache unloads what is no longer used.
    void Reset();
    Event<> onReset;

private:
    Engine() = default;
    void RunHooks(Phase phase);
    void FixedSteps();

    std::unique_ptr<Backend> backend_;
    std::array<std::vector<std::function<void()>>, size_t(Phase::kCount)> hooks_;
    double fixedAccumulator_ = 0;
    bool quitRequested_ = false;
};

}  // namespace engine
