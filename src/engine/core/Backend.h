#pragma once
// What the engine needs of a platform backend: frame timing, events and presenting a frame.

namespace engine {

class Backend {
public:
    virtual ~Backend() = default;
    // Seconds of real time that the coming frame covers: at least `minimumFrameTime` where the
    // backend paces frames itself (no vsync does it for it).
    virtual double BeginFrame(double minimumFrameTime) = 0;
    // Window, application and input events since the last frame.
    virtual void PollEvents() {}
    virtual void Present() {}
    virtual bool headless() const = 0;
};

}  // namespace engine
