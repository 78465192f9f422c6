#pragma once
// The main loop, and the one place that drives the subsystems: Frame() calls each by name in the
// frame order, Reset() clears each by name.
#include <functional>
#include <memory>

#include "Backend.h"

namespace engine {

class Audio;
class TweenManager;

class Engine {
public:
    static Engine& Get();

    void SetBackend(std::unique_ptr<Backend> backend);
    Backend* backend() const { return backend_.get(); }
    bool headless() const { return !backend_ || backend_->headless(); }

    // The subsystems that are objects live here, made with the engine before its first frame.
    Audio& audio() { return *audio_; }
    TweenManager& tweens() { return *tweens_; }

    // Frames per second the loop aims at where no vsync paces it; 0 or less: no target.
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    static constexpr int kDefaultTargetFrameRate = -1;

    void Frame();
    // Runs frames until the quit request, or until `seconds` of real time when positive;
    // `frameDone`, when given, gets each frame's wall time in milliseconds.
    void Run(double seconds = 0, const std::function<void(double)>& frameDone = {});

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    // Destroys every object, forgets the loaded scenes, restarts time, clears every subsystem
    // and unloads the resources nothing uses any more.
    void Reset();

private:
    Engine();
    ~Engine();
    void FixedSteps();

    std::unique_ptr<Backend> backend_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<TweenManager> tweens_;
    double fixedAccumulator_ = 0;
    int targetFrameRate_ = kDefaultTargetFrameRate;
    bool quitRequested_ = false;
};

}  // namespace engine
