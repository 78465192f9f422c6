// The desktop build's platform services.
#include "AlsaMessages.h"
#include "DesktopAttribution.h"
#include "DesktopConsentInfo.h"
#include "DesktopDevice.h"
#include "DesktopHttp.h"
#include "DesktopImageCache.h"
#include "DesktopLinks.h"
#include "DesktopRemoteConfigAnalytics.h"
#include "DesktopStoreReview.h"
#include "DesktopWatchdog.h"
#include "SandboxLevelPlay.h"
#include "SandboxMobileAds.h"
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
    auto sandbox = SandboxProfile::Load(options.adSandbox.empty() ? SandboxProfile::kDefault
                                                                  : options.adSandbox);
    ConsentInfo::Set(std::make_unique<DesktopConsentInfo>(sandbox, options.dataFolder));
    // Its own random stream, so that adding the mediation SDK changes no AdMob outcome.
    LevelPlay::Set(std::make_unique<SandboxLevelPlay>(sandbox, options.dataFolder, ~options.seed));
    StoreReview::Set(std::make_unique<DesktopStoreReview>());
    MobileAds::Set(
        std::make_unique<SandboxMobileAds>(std::move(sandbox), options.dataFolder, options.seed));
}

}  // namespace platform
