#include "PlatformServices.h"

#include "Attribution.h"
#include "Device.h"
#include "Links.h"
#include "RemoteConfigAnalytics.h"

namespace platform {

// The device goes last: the other services read it.
void UninstallServices() {
    Attribution::Set(nullptr);
    Links::Set(nullptr);
    RemoteConfigAnalytics::Set(nullptr);
    Device::Set(nullptr);
}

}  // namespace platform
