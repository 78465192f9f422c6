#pragma once
// Plain HTTP requests. The app installs the implementation at start-up (InstallServices).
// Called on the main thread; every answer comes later, on the main thread.
#include <functional>
#include <memory>
#include <string>

namespace platform {

struct HttpHeadResult {
    bool connected = false;  // false: no answer at all (no network, refused, timed out)
    long status = 0;         // the HTTP status of the answer; 0 when not connected
};

class Http {
public:
    virtual ~Http() = default;

    // A HEAD request to `url` (http or https only), given up after `timeoutSeconds`. `done`
    // travels through another thread: it may hold values and shared pointers, nothing that
    // only the main thread may touch.
    virtual void Head(const std::string& url, int timeoutSeconds,
                      std::function<void(HttpHeadResult)> done) = 0;

    // The installed service; until one is installed (or after Set(nullptr)), a NullHttp.
    static Http& Get();
    static void Set(std::unique_ptr<Http> service);
};

}  // namespace platform
