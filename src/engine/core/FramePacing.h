#pragma once
// Frames at a target frame rate: the shortest a frame may last, and how long a frame that has
// already taken `elapsed` seconds still waits. The backends share it, so the window's sleep and
// the headless virtual clock pace alike.
#include <algorithm>

namespace engine {

struct FramePacing {
    // 0 when there is no target (0 or less): frames last as long as they take.
    static double MinimumFrameTime(int targetFrameRate) {
        return targetFrameRate > 0 ? 1.0 / targetFrameRate : 0;
    }
    static double Delay(double elapsed, double minimumFrameTime) {
        return std::max(0.0, minimumFrameTime - elapsed);
    }
};

}  // namespace engine
