// The desktop build's platform services.
#include "AlsaMessages.h"
#include "DesktopAttribution.h"
#include "DesktopDevice.h"
#include "DesktopHttp.h"
#include "DesktopImageCache.h"
#include "DesktopLinks.h"
#include "DesktopRemoteConfigAnalytics.h"
#include "DesktopWatchdog.h"
#include "SandboxServices.h"
#include "platform/PlatformServices.h"

namespace platform {

void InstallServices(const ServiceOptions& options) {
    RouteAlsaMessagesToLog();
    Device::Set(std::make_unique<DesktopDevice>(options.deviceProfile));
    RemoteConfigAnalytics::Set(std::make_unique<DesktopRemoteConfigAnalytics>(
        DesktopRemoteConfigAnalytics::Options{options.remoteConfig, options.dataFolder}));
    Attribution::Set(std::make_unique<DesktopAttribution>(options.dataFolder));
    Links::Set(std::make_unique<DesktopLinks>(options.dataFolder));
    ImageCache::Set(
        std::make_unique<DesktopImageCache>(DesktopImageCache::Options{options.dataFolder}));
    Http::Set(std::make_unique<DesktopHttp>());
    NativeWatchdog::Set(std::make_unique<DesktopWatchdog>());
    InstallSandboxServices(options);
}

}  // namespace platform
