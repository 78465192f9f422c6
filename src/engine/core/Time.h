#pragma once
// Frame time: scaled game time, unscaled and real time, the fixed step and the frame count.
#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime() { return float(delta_); }
    static float unscaledDeltaTime() { return float(unscaledDelta_); }
    static float time() { return float(time_); }
    static float unscaledTime() { return float(unscaledTime_); }
    static float realtimeSinceStartup() { return float(realtime_); }
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // Number of the running frame, counting from 1; between frames, the last one run.
    static int64_t frameCount() { return frameCount_; }
    static bool inFixedStep() { return inFixedStep_; }

    static double timeAsDouble() { return time_; }
    static double realtimeAsDouble() { return realtime_; }

    static constexpr float kFixedDeltaTime = 0.02f;
    // A long stall (a debugger, a slow load) does not turn into a burst of game time.
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

private:
    friend class Engine;
    static void Reset();
    // Starts a frame that lasted `realDelta` seconds of real time.
    static void BeginFrame(double realDelta);
    static void SetInFixedStep(bool v) { inFixedStep_ = v; }

    static inline double delta_ = 0, unscaledDelta_ = 0, time_ = 0, unscaledTime_ = 0;
    static inline double realtime_ = 0;
    static inline float timeScale_ = 1;
    static inline int64_t frameCount_ = 0;
    static inline bool inFixedStep_ = false;
};

}  // namespace engine
