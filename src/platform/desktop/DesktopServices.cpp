// The desktop build's platform services.
#include "DesktopAttribution.h"
#include "DesktopDevice.h"
#include "DesktopLinks.h"
#include "DesktopRemoteConfigAnalytics.h"
#include "platform/PlatformServices.h"

namespace platform {

void InstallServices(const ServiceOptions& options) {
    Device::Set(std::make_unique<DesktopDevice>(options.deviceProfile));
    RemoteConfigAnalytics::Set(std::make_unique<DesktopRemoteConfigAnalytics>(
        DesktopRemoteConfigAnalytics::Options{options.remoteConfig, options.dataFolder}));
    Attribution::Set(std::make_unique<DesktopAttribution>(options.dataFolder));
    Links::Set(std::make_unique<DesktopLinks>(options.dataFolder));
}

}  // namespace platform
