#include "Device.h"

#include "DesktopDevice.h"

namespace platform {

namespace {
// Never destroyed: a device made on first use may hold handlers on engine events that static
// destruction would tear down before it.
std::unique_ptr<Device>& Installed() {
    static auto& device = *new std::unique_ptr<Device>;
    return device;
}
}  // namespace

std::string_view ReachabilityName(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable:
            return "NotReachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    return "NotReachable";
}

Device& Device::Get() {
    auto& device = Installed();
    if (!device) device = std::make_unique<DesktopDevice>();
    return *device;
}

void Device::Set(std::unique_ptr<Device> device) {
    Installed() = std::move(device);
}

}  // namespace platform
