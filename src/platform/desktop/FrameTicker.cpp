#include "FrameTicker.h"

#include "engine/core/MainThread.h"
#include "engine/core/Time.h"

namespace platform {

FrameTicker::FrameTicker(std::function<bool()> tick)
    : tick_(std::move(tick)), self_(std::make_shared<FrameTicker*>(this)) {}

FrameTicker::~FrameTicker() {
    *self_ = nullptr;
}

void FrameTicker::Wake() {
    // A posted tick runs in the next frame's drain; a frame count outside [posted, posted + 1]
    // means an engine reset cleared it.
    int64_t frame = engine::Time::frameCount();
    bool lost = frame != postedInFrame_ && frame != postedInFrame_ + 1;
    if (!posted_ || lost) Post();
}

void FrameTicker::Post() {
    posted_ = true;
    postedInFrame_ = engine::Time::frameCount();
    engine::MainThread::Post([self = self_] {
        FrameTicker* ticker = *self;
        if (!ticker) return;
        ticker->posted_ = false;
        if (ticker->tick_() && !ticker->posted_) ticker->Post();
    });
}

}  // namespace platform
