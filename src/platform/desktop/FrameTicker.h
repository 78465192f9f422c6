#pragma once
// Runs a function once a frame on the main thread, from the frame's MainThread::Drain, for as
// long as the owner keeps asking. Work posted by the function meanwhile runs in the next frame.
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class FrameTicker {
public:
    // `tick` returns whether it wants the next frame too.
    explicit FrameTicker(std::function<bool()> tick);
    ~FrameTicker();
    FrameTicker(const FrameTicker&) = delete;
    FrameTicker& operator=(const FrameTicker&) = delete;

    // Ticks from the next frame on, until the tick declines. An engine reset drops the posted
    // tick; the next Wake() notices and posts it again.
    void Wake();

private:
    void Post();

    std::function<bool()> tick_;
    std::shared_ptr<FrameTicker*> self_;  // cleared when destroyed, so a posted tick is harmless
    bool posted_ = false;
    int64_t postedInFrame_ = 0;
};

}  // namespace platform
