#pragma once
// The frames of a browser page: the page calls one frame per display refresh
// (requestAnimationFrame) and gets its thread back in between, so the page stays responsive.
#include "platform/MainLoop.h"

namespace platform {

class WebMainLoop : public MainLoop {
public:
    // Never returns: the page keeps calling frames, and what the caller's stack holds stays.
    // When `frame` declines, the loop stops and `finished` runs; the page then shows its last
    // frame, as a tab cannot close itself.
    int Run(std::function<bool()> frame, std::function<int()> finished) override;

private:
    static void Tick(void* self);

    std::function<bool()> frame_;
    std::function<int()> finished_;
};

}  // namespace platform
