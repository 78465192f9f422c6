#pragma once
// The unresponsive-app watchdog of a page without threads. No thread can watch the main loop
// while it is stuck, so this one measures, at the start of each frame, how long the frame before
// took to come: a gap of `stallSeconds` or more is reported once it is over, with its length and
// the active scene. Gaps while the page was hidden (browsers stop the frames of a hidden tab),
// in the background or with the time frozen are no stall. The browser's own "page unresponsive"
// prompt is what a parent sees during a stall.
#include <chrono>
#include <memory>

#include "FrameTicker.h"
#include "platform/NativeWatchdog.h"

namespace platform {

class WebWatchdog : public NativeWatchdog {
public:
    static constexpr double kStallSeconds = 5;

    void create(Callbacks callbacks) override;
    void start() override;

private:
    using Clock = std::chrono::steady_clock;
    bool Tick();

    Callbacks callbacks_;
    Clock::time_point last_{};
    FrameTicker ticker_{[this] { return Tick(); }};
};

}  // namespace platform
