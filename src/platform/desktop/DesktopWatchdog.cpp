/*
 * A polling thread compares the engine's completed frame count with the last one it saw and
 * measures how long it has stood still. When that reaches the limit, it posts a report, which the
 * stalled main thread can run only after it recovers. The thread and the posted report hold the
 * callbacks weakly, so a report that runs after the watchdog is destroyed does nothing.
 */
#include "DesktopWatchdog.h"

#include <chrono>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneManager.h"
#include "engine/util/Format.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// Runs on the main thread, once the stall is over: it knows the whole length.
void Report(const std::weak_ptr<NativeWatchdog::Callbacks>& callbacks, Clock::time_point since) {
    auto live = callbacks.lock();
    if (!live || !live->anrDetected) return;
    double seconds = std::chrono::duration<double>(Clock::now() - since).count();
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    // Rounded to one decimal: 6.27 becomes 62.7, then 63, then 6.3.
    live->anrDetected(engine::Format("the main thread completed no frame for {0} s in scene {1}",
                                     std::round(seconds * 10) / 10,
                                     scene ? scene->name() : std::string("(none)")));
}

}  // namespace

DesktopWatchdog::DesktopWatchdog(double stallSeconds, double pollSeconds)
    : stallSeconds_(stallSeconds), pollSeconds_(pollSeconds) {}

DesktopWatchdog::~DesktopWatchdog() {
    {
        // Set under the mutex, so the change cannot slip in between the thread's test of stop_ and
        // its wait, which would delay the join by a poll.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

// Fills the existing object instead of replacing the pointer, so the weak pointer of a thread
// already running stays valid.
void DesktopWatchdog::create(Callbacks callbacks) {
    *callbacks_ = std::move(callbacks);
}

// The first call launches the thread; a later one only restarts the measurement.
void DesktopWatchdog::start() {
    if (!thread_.joinable()) {
        thread_ = std::thread(&DesktopWatchdog::Watch, this, std::weak_ptr<Callbacks>(callbacks_));
        return;
    }
    {
        std::lock_guard lock(mutex_);
        restart_ = true;
    }
    wake_.notify_all();
}

void DesktopWatchdog::Watch(std::weak_ptr<Callbacks> callbacks) {
    const engine::Engine& engine = engine::Engine::Get();
    const auto poll = std::chrono::duration<double>(pollSeconds_);
    uint64_t frames = engine.completedFrames();
    Clock::time_point since = Clock::now();
    bool reported = false;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait_for(lock, poll, [&] { return stop_ || restart_; });
        if (stop_) return;
        Clock::time_point now = Clock::now();
        uint64_t completed = engine.completedFrames();
        // A restart, a new frame or a deliberate rest each begins a new measurement and allows
        // another report. With the default 5 s limit and 0.1 s poll, a stall is noticed roughly
        // 5.0 to 5.1 s after since.
        if (restart_ || completed != frames || engine.restingOnPurpose()) {
            restart_ = false;
            frames = completed;
            since = now;
            reported = false;
            continue;
        }
        double stalled = std::chrono::duration<double>(now - since).count();
        if (reported || stalled < stallSeconds_) continue;
        reported = true;  // once per stall
        engine::MainThread::Post([callbacks, since] { Report(callbacks, since); });
    }
}

}  // namespace platform
