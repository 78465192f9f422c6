#include "PlatformServices.h"

#include "Attribution.h"
#include "ConsentInfo.h"
#include "Device.h"
#include "ImageCache.h"
#include "Links.h"
#include "MobileAds.h"
#include "RemoteConfigAnalytics.h"

namespace platform {

// The device goes last: the other services read it.
void UninstallServices() {
    MobileAds::Set(nullptr);
    ConsentInfo::Set(nullptr);
    Attribution::Set(nullptr);
    Links::Set(nullptr);
    ImageCache::Set(nullptr);
    RemoteConfigAnalytics::Set(nullptr);
    Device::Set(nullptr);
}

}  // namespace platform
