#pragma once
// HTTP through libcurl: each request on a worker thread of its own, its answer posted to the
// main thread. Requests under way when the service goes are cut short and answer nothing.
#include "WorkerThreads.h"
#include "platform/Http.h"

namespace platform {

class DesktopHttp : public Http {
public:
    void Head(const std::string& url, int timeoutSeconds,
              std::function<void(HttpHeadResult)> done) override;

private:
    WorkerThreads workers_;
};

}  // namespace platform
