#pragma once
// The review flow until a service is installed: every request fails, so callers fall back to the
// store page.
#include "StoreReview.h"
#include "engine/core/MainThread.h"

namespace platform {

class NullStoreReview : public StoreReview {
public:
    void RequestReviewFlow(RequestDone done) override {
        engine::MainThread::Post([done = std::move(done)] {
            done({std::nullopt, "no review service installed"});
        });
    }
    void LaunchReviewFlow(const ReviewInfo&, LaunchDone done) override {
        engine::MainThread::Post([done = std::move(done)] { done("no review service installed"); });
    }
};

}  // namespace platform
