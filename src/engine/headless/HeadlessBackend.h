#pragma once
// No window: a virtual clock advances real and game time by a fixed step every frame, or by the
// target frame rate's longer period. Its screen refreshes at a fixed 60 Hz.
#include "engine/core/Backend.h"
#include "engine/core/FramePacing.h"
#include "engine/core/Screen.h"

namespace engine {

class HeadlessBackend : public Backend {
public:
    static constexpr double kDefaultFrameStep = 1.0 / 60.0;
    explicit HeadlessBackend(double frameStep = kDefaultFrameStep) : frameStep_(frameStep) {
        Screen::SetRefreshRate(Screen::kDefaultRefreshRate);
    }
    double BeginFrame(double minimumFrameTime) override {
        return frameStep_ + FramePacing::Delay(frameStep_, minimumFrameTime);
    }
    bool headless() const override { return true; }
    double frameStep() const { return frameStep_; }

private:
    double frameStep_;
};

}  // namespace engine
