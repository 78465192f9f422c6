#pragma once
// Who runs the app's frames. A desktop loops in place; a browser must return to the page after
// every frame, so its kind installs a loop that the page calls once a frame instead.
#include <functional>
#include <memory>

namespace platform {

class MainLoop {
public:
    virtual ~MainLoop() = default;

    // Calls `frame` once a frame until it returns false, then `finished`, whose status it returns.
    // A loop driven from outside may never return; everything the frames use must outlive it.
    virtual int Run(std::function<bool()> frame, std::function<int()> finished) = 0;

    // The installed service; until one is installed (or after Set(nullptr)), a loop in place.
    static MainLoop& Get();
    static void Set(std::unique_ptr<MainLoop> service);
};

}  // namespace platform
