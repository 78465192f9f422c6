/*
 * Holds what ad network adapters share: the readiness flag and its event, banner size arithmetic
 * and fallbacks for operations an adapter does not override. Awake prepares the format queries and
 * ad unit ids, OnSDKInitializedEvent later marks the SDK as ready, and ShutDown acts only after
 * that. The System... fallbacks and the consent ones only log through NotImplemented, so they
 * start no load and report no result to a format.
 */
#include "AdsNetwork.h"

#include <algorithm>
#include <string>

#include "engine/util/Log.h"
#include "platform/Device.h"

#ifdef __APPLE__
#include <TargetConditionals.h>
#endif

namespace Quillomar {

bool AdsNetwork::IsIOSBuild() {
#if defined(TARGET_OS_IOS) && TARGET_OS_IOS
    return true;
#else
    return false;
#endif
}

void AdsNetwork::Awake() {
    // The entries must keep the order of AdFormat, which indexes them. Each calls its virtual
    // query when asked, so an adapter's override decides and nothing is cached here.
    m_hasAdFn = {[this] { return HasBannerFormat(); }, [this] { return HasInterstitialFormat(); },
                 [this] { return HasRewardedFormat(); },
                 [this] { return HasRewardedInterstitialFormat(); },
                 [this] { return HasAppOpenFormat(); }};
    SetIds();
}

void AdsNetwork::ShutDown() {
    // Before readiness this leaves the subscribers in place, so they still hear of a start that
    // completes later.
    if (!m_isSDKInitialized) return;
    DestroyAllAdFormats();
    UnsubscribeAllEvents();
}

float AdsNetwork::ScreenDpi() {
    return platform::Device::Get().facts().dpi;
}

float AdsNetwork::ScreenHeightPixels() {
    // The floor of 1 keeps the division in GetBannerHeight defined when the device reports no
    // height.
    return float(std::max(1, platform::Device::Get().facts().screenHeight));
}

float AdsNetwork::GetBannerHeight() {
    // One dp is one pixel at 160 dpi. At 320 dpi, 50 dp are 100 pixels, which is 0.05 of a 2000
    // pixel screen.
    return ScreenDpi() / 160.0f * GetDP() / ScreenHeightPixels();
}

void AdsNetwork::OnSDKInitializedEvent() {
    // Set before the event is raised, so a subscriber that asks IsSDKInitialized already gets
    // true.
    m_isSDKInitialized = true;
    // The event is one-shot: raising it empties it.
    OnSDKInitialized.Invoke();
}

void AdsNetwork::UnsubscribeAllEvents() {
    OnSDKInitialized.Clear();
}

void AdsNetwork::NotImplemented(std::string_view operation) const {
    engine::Log::Error(NetworkName() + " does not implement " + std::string(operation));
}

void AdsNetwork::SystemShowBanner() {
    NotImplemented("ShowBanner");
}
void AdsNetwork::SystemHideBanner() {
    NotImplemented("HideBanner");
}
void AdsNetwork::SystemDestroyBanner() {
    NotImplemented("DestroyBanner");
}
void AdsNetwork::SystemCreateBanner() {
    NotImplemented("CreateBanner");
}

void AdsNetwork::SystemShowInterstitial() {
    NotImplemented("ShowInterstitial");
}
void AdsNetwork::SystemDestroyInterstitial() {
    NotImplemented("DestroyInterstitial");
}
void AdsNetwork::SystemCreateInterstitial() {
    NotImplemented("CreateInterstitial");
}

void AdsNetwork::SystemShowRewarded() {
    NotImplemented("ShowRewarded");
}
void AdsNetwork::SystemDestroyRewarded() {
    NotImplemented("DestroyRewarded");
}
void AdsNetwork::SystemCreateRewarded() {
    NotImplemented("CreateRewarded");
}

void AdsNetwork::SystemShowRewardedInterstitial() {
    NotImplemented("ShowRewardedInterstitial");
}
void AdsNetwork::SystemDestroyRewardedInterstitial() {
    NotImplemented("DestroyRewardedInterstitial");
}
void AdsNetwork::SystemCreateRewardedInterstitial() {
    NotImplemented("CreateRewardedInterstitial");
}

void AdsNetwork::SystemShowAppOpenAd() {
    NotImplemented("ShowAppOpenAd");
}
void AdsNetwork::SystemDestroyAppOpenAd() {
    NotImplemented("DestroyAppOpenAd");
}
void AdsNetwork::SystemCreateAppOpenAd() {
    NotImplemented("CreateAppOpenAd");
}

void AdsNetwork::UpdateConsentInfo() {
    NotImplemented("UpdateConsentInfo");
}
void AdsNetwork::ShowConsentForm() {
    NotImplemented("ShowConsentForm");
}
void AdsNetwork::ManualConsentFormToInitialize() {
    NotImplemented("ManualConsentFormToInitialize");
}

}  // namespace Quillomar
