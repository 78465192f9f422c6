/*
 * Puts the platform services back to their null implementations one after another, from the main
 * loop to the device. While this runs, code that calls a service already reset reaches its null
 * implementation, so the order decides what a later teardown can still use.
 */
#include "PlatformServices.h"

#include "Attribution.h"
#include "ConsentInfo.h"
#include "Device.h"
#include "Http.h"
#include "ImageCache.h"
#include "LevelPlay.h"
#include "Links.h"
#include "MainLoop.h"
#include "MobileAds.h"
#include "NativeWatchdog.h"
#include "RemoteConfigAnalytics.h"
#include "StoreReview.h"

namespace platform {

// The device goes last: the other services read it.
void UninstallServices() {
    MainLoop::Set(nullptr);
    LevelPlay::Set(nullptr);
    StoreReview::Set(nullptr);
    NativeWatchdog::Set(nullptr);
    Http::Set(nullptr);
    MobileAds::Set(nullptr);
    ConsentInfo::Set(nullptr);
    Attribution::Set(nullptr);
    Links::Set(nullptr);
    ImageCache::Set(nullptr);
    RemoteConfigAnalytics::Set(nullptr);
    Device::Set(nullptr);
}

}  // namespace platform
