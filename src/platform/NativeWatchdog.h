#pragma once
// The native unresponsive-app watchdog: it notices when the main thread stops making frames and
// calls back into the app. Its two entry points keep the native class's names, "create" and
// "start". Called on the main thread; the callbacks come on the main thread too.
#include <functional>
#include <memory>
#include <string>

namespace platform {

class NativeWatchdog {
public:
    struct Callbacks {
        std::function<void(const std::string& info)> anrDetected;  // what it knows of the stall
        std::function<void(const std::string& text)> debug;        // the native side's own notes
    };

    virtual ~NativeWatchdog() = default;

    // Tells the watchdog whom to call; replaces any earlier callbacks.
    virtual void create(Callbacks callbacks) = 0;
    // Starts watching, or starts afresh from now when already watching.
    virtual void start() = 0;

    // The installed service; until one is installed (or after Set(nullptr)), a null watchdog
    // that never fires.
    static NativeWatchdog& Get();
    static void Set(std::unique_ptr<NativeWatchdog> service);
};

}  // namespace platform
