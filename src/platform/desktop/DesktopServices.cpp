// The desktop build's platform services.
#include "DesktopAttribution.h"
#include "DesktopConsentInfo.h"
#include "DesktopDevice.h"
#include "DesktopHttp.h"
#include "DesktopLinks.h"
#include "DesktopRemoteConfigAnalytics.h"
#include "DesktopWatchdog.h"
#include "SandboxMobileAds.h"
#include "platform/PlatformServices.h"

namespace platform {

void InstallServices(const ServiceOptions& options) {
    Device::Set(std::make_unique<DesktopDevice>(options.deviceProfile));
    RemoteConfigAnalytics::Set(std::make_unique<DesktopRemoteConfigAnalytics>(
        DesktopRemoteConfigAnalytics::Options{options.remoteConfig, options.dataFolder}));
    Attribution::Set(std::make_unique<DesktopAttribution>(options.dataFolder));
    Links::Set(std::make_unique<DesktopLinks>(options.dataFolder));
    Http::Set(std::make_unique<DesktopHttp>());
    NativeWatchdog::Set(std::make_unique<DesktopWatchdog>());
    auto sandbox = SandboxProfile::Load(options.adSandbox.empty() ? SandboxProfile::kDefault
                                                                  : options.adSandbox);
    ConsentInfo::Set(std::make_unique<DesktopConsentInfo>(sandbox, options.dataFolder));
    MobileAds::Set(
        std::make_unique<SandboxMobileAds>(std::move(sandbox), options.dataFolder, options.seed));
}

}  // namespace platform
