#include "SandboxServices.h"

#include "DesktopConsentInfo.h"
#include "DesktopStoreReview.h"
#include "SandboxLevelPlay.h"
#include "SandboxMobileAds.h"

namespace platform {

void InstallSandboxServices(const ServiceOptions& options) {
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
