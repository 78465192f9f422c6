/*
 * Names the network states as text and reaches the device through its ServiceSlot.
 */
#include "Device.h"

#include "NullDevice.h"
#include "ServiceSlot.h"

namespace platform {

std::string_view ReachabilityName(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable:
            return "NotReachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    // Every enumerator returns inside the switch, so only a number outside the enum gets here, and
    // it counts as no network.
    return "NotReachable";
}

Device& Device::Get() {
    return ServiceSlot<Device, NullDevice>::Get();
}

void Device::Set(std::unique_ptr<Device> device) {
    ServiceSlot<Device, NullDevice>::Set(std::move(device));
}

}  // namespace platform
