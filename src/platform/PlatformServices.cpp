#include "PlatformServices.h"

#include "Attribution.h"
#include "ConsentInfo.h"
#include "Device.h"
#include "Links.h"
#include "MobileAds.h"
#include "RemoteConfigAnalytics.h"
#include "StoreReview.h"

namespace platform {

// The device goes last: the other services read it.
void UninstallServices() {
    StoreReview::Set(nullptr);
    MobileAds::Set(nullptr);
    ConsentInfo::Set(nullptr);
    Attribution::Set(nullptr);
    Links::Set(nullptr);
    RemoteConfigAnalytics::Set(nullptr);
    Device::Set(nullptr);
}

}  // namespace platform
