#pragma once
// The loop of a program that owns its thread: frames back to back, in place.
#include "MainLoop.h"

namespace platform {

class NullMainLoop : public MainLoop {
public:
    int Run(std::function<bool()> frame, std::function<int()> finished) override {
        while (frame()) {
        }
        return finished();
    }
};

}  // namespace platform
