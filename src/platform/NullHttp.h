#pragma once
// HTTP until a service is installed: no network, and the answer still comes a frame later.
#include "Http.h"
#include "engine/core/MainThread.h"

namespace platform {

class NullHttp : public Http {
public:
    void Head(const std::string&, int, std::function<void(HttpHeadResult)> done) override {
        engine::MainThread::Post([done = std::move(done)] { done({}); });
    }
};

}  // namespace platform
