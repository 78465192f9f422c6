#include "WebMainLoop.h"

#include <emscripten.h>

#include "engine/util/Log.h"

namespace platform {

int WebMainLoop::Run(std::function<bool()> frame, std::function<int()> finished) {
    frame_ = std::move(frame);
    finished_ = std::move(finished);
    // 0: at the browser's refresh rate; true: this call does not return.
    emscripten_set_main_loop_arg(&WebMainLoop::Tick, this, 0, true);
    return 0;
}

void WebMainLoop::Tick(void* self) {
    auto* loop = static_cast<WebMainLoop*>(self);
    if (loop->frame_()) return;
    emscripten_cancel_main_loop();
    int status = loop->finished_();
    engine::Log::Info("dentist: the game has ended (status {0})", status);
}

}  // namespace platform
