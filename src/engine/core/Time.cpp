/*
 * Advances the clocks once per frame: real time takes the full delta, unscaled time a capped one,
 * and game time the capped one times the scale.
 */
#include "Time.h"

#include <algorithm>

namespace engine {

void Time::Reset() {
    delta_ = unscaledDelta_ = time_ = unscaledTime_ = realtime_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
    inFixedStep_ = false;
}

void Time::BeginFrame(double realDelta) {
    ++frameCount_;
    realtime_ += realDelta;
    unscaledDelta_ = std::min(realDelta, kMaximumDeltaTime);
    unscaledTime_ += unscaledDelta_;
    delta_ = unscaledDelta_ * timeScale_;
    time_ += delta_;
}

}  // namespace engine
