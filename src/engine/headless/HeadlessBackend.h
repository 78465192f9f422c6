#pragma once
// No window: a virtual clock advances real and game time by a fixed step every frame.
#include "engine/core/Backend.h"

namespace engine {

class HeadlessBackend : public Backend {
public:
    static constexpr double kDefaultFrameStep = 1.0 / 60.0;
    explicit HeadlessBackend(double frameStep = kDefaultFrameStep) : frameStep_(frameStep) {}
    double BeginFrame() override { return frameStep_; }
    bool headless() const override { return true; }
    double frameStep() const { return frameStep_; }

private:
    double frameStep_;
};

}  // namespace engine
