#pragma once
// The main loop, and the one place that drives the subsystems: Frame() calls each by name in the
// frame order, Reset() clears each by name.
#include <atomic>
#include <cstdint>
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
    // Runs one frame unless the quit request came or, when `seconds` is positive, that much real
    // time has passed; returns whether it ran. A loop of these is the app's main loop, whether the
    // app loops itself or a browser calls it once a frame. `frameDone`, when given, gets the
    // frame's wall time in milliseconds.
    bool Step(double seconds = 0, const std::function<void(double)>& frameDone = {});

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_ || quitSignalled(); }
    // From here on, an interrupt, a termination or a hang-up ends Run as a quit request does, so
    // the app quits as it always does and saves; a second such signal ends it at once.
    static void QuitOnSignals();
    static bool quitSignalled();

    // Tells every enabled component that the app went to the background (true) or came back.
    void SendApplicationPause(bool paused);
    bool applicationPaused() const { return applicationPaused_; }
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    // Destroys every object, forgets the loaded scenes, restarts time, clears every subsystem
    // and unloads the resources nothing uses any more.
    void Reset();

    // Read from any thread, for a watchdog: frames completed since the program started, and
    // whether at the end of the last one the app was in the background or its time frozen
    // (a time scale of 0), when a main thread that makes no frames is no fault.
    uint64_t completedFrames() const { return completedFrames_.load(std::memory_order_acquire); }
    bool restingOnPurpose() const { return resting_.load(std::memory_order_acquire); }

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
    bool applicationPaused_ = false;
    std::atomic<uint64_t> completedFrames_{0};
    std::atomic<bool> resting_{false};
};

}  // namespace engine
