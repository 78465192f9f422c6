#pragma once
// The device until one is installed: the default facts, and no low-memory notices.
#include "Device.h"

namespace platform {

class NullDevice : public Device {
public:
    const DeviceFacts& facts() const override { return facts_; }
    void SetReachability(NetworkReachability reachability) override {
        facts_.reachability = reachability;
    }

private:
    DeviceFacts facts_;
};

}  // namespace platform
