#pragma once
// The unresponsive-app watchdog of a desktop: a thread that watches the main loop's heartbeat
// (the engine's count of completed frames) and, when no frame has completed for `stallSeconds`,
// reports the stall once to the main thread, with how long it lasted and the active scene.
// Time in the background or with the time frozen (a time scale of 0) is no stall.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/NativeWatchdog.h"

namespace platform {

class DesktopWatchdog : public NativeWatchdog {
public:
    static constexpr double kStallSeconds = 5;
    static constexpr double kPollSeconds = 0.1;

    explicit DesktopWatchdog(double stallSeconds = kStallSeconds,
                             double pollSeconds = kPollSeconds);
    // Stops the thread and waits for it.
    ~DesktopWatchdog() override;

    void create(Callbacks callbacks) override;
    void start() override;

private:
    void Watch(std::weak_ptr<Callbacks> callbacks);

    const double stallSeconds_, pollSeconds_;
    // Main thread only: the reports the thread posts look them up when they run.
    std::shared_ptr<Callbacks> callbacks_ = std::make_shared<Callbacks>();
    std::mutex mutex_;
    std::condition_variable wake_;
    bool restart_ = false, stop_ = false;  // guarded by mutex_
    std::thread thread_;
};

}  // namespace platform
