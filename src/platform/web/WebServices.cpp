// The browser page's platform services. What needs no thread and no file outside the data
// folder is the desktop's (device profiles, attribution, the consent form and the sandbox ad
// SDK drawn on the canvas, the review sheet); the network, the storage, links, pictures, the
// watchdog and the main loop are the browser's own.
#include "DesktopAttribution.h"
#include "DesktopDevice.h"
#include "DesktopLinks.h"
#include "SandboxServices.h"
#include "WebImageCache.h"
#include "WebLinks.h"
#include "WebMainLoop.h"
#include "WebRemoteConfigAnalytics.h"
#include "WebStorage.h"
#include "WebWatchdog.h"
#include "platform/MainLoop.h"
#include "platform/PlatformServices.h"

namespace platform {

void InstallServices(const ServiceOptions& options) {
    WebStorage::FlushAfterEachWrite();
    MainLoop::Set(std::make_unique<WebMainLoop>());
    Device::Set(std::make_unique<DesktopDevice>(options.deviceProfile));
    RemoteConfigAnalytics::Set(std::make_unique<WebRemoteConfigAnalytics>(options.dataFolder));
    Attribution::Set(std::make_unique<DesktopAttribution>(options.dataFolder));
    Links::Set(std::make_unique<DesktopLinks>(options.dataFolder, WebLinks::OpenInNewTab));
    ImageCache::Set(std::make_unique<WebImageCache>());
    NativeWatchdog::Set(std::make_unique<WebWatchdog>());
    InstallSandboxServices(options);
}

}  // namespace platform
