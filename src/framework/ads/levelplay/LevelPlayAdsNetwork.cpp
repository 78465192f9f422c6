/*
 * Connects the ads manager's formats to the LevelPlay SDK in both directions. Requests to load,
 * show or hide go straight to the SDK, and the outcome comes back later through the callbacks
 * built in Listener, which find the format concerned and call its handler. SetIds has to pick the
 * app key before InitializeSDK, which installs those callbacks and then starts the SDK. Separate
 * pause holds for interstitials, rewarded videos and app suspension decide together when the SDK
 * is told to pause and resume.
 */
#include "LevelPlayAdsNetwork.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Ref.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/ConsentManager.h"

namespace Quillomar {

using platform::LevelPlayAdInfo;
using platform::LevelPlayBannerSize;
using platform::LevelPlayError;

namespace {

constexpr const char* kEngineNameAndVersion = "dentist-engine 1.0";

platform::LevelPlay& Sdk() {
    return platform::LevelPlay::Get();
}

}  // namespace

void LevelPlayAdsNetwork::SetIds() {
    m_appKey = IsIOSBuild() ? m_appKey_iOS : m_appKey_android;
}

// --- Start of the SDK

void LevelPlayAdsNetwork::InitializeSDK() {
    AdsManager::Log("[" + NetworkName() + "] Initializing... [AppKey: " + m_appKey + "]");
    auto& sdk = Sdk();
    sdk.SetMetaData("is_child_directed",
                    ConsentManager::IsChildDirected("LevelPlayAdsNetwork") ? "true" : "false");
    // Installed before Init, or an initialization event raised early would find no handler.
    sdk.SetListener(Listener());
    sdk.ValidateIntegration();
    sdk.Init(m_appKey);
}

void LevelPlayAdsNetwork::OnSDKInitializedEvent() {
    AdsManager::Log("[" + NetworkName() + "] Initialization SUCCESS. Plugin version: " +
                    Sdk().PluginVersion() + " " + kEngineNameAndVersion);
    AdsNetwork::OnSDKInitializedEvent();
}

void LevelPlayAdsNetwork::UnsubscribeAllEvents() {
    AdsNetwork::UnsubscribeAllEvents();
    Sdk().SetListener({});
}

platform::LevelPlayListener LevelPlayAdsNetwork::Listener() {
    // The callbacks can outlive the adapter, so they keep a Ref and test it on each call.
    engine::Ref<LevelPlayAdsNetwork> self = this;
    platform::LevelPlayListener l;
    l.onInitialized = [self] {
        if (self) self->OnSDKInitializedEvent();
    };
    l.onImpressionData = [self](const platform::LevelPlayImpressionData& impression) {
        if (self) self->OnImpressionData(impression);
    };
    constexpr AdFormat B = AdFormat::BANNER, I = AdFormat::INTERSTITIAL, R = AdFormat::REWARDED;
    using F = AdFormatBase;
    using N = LevelPlayAdsNetwork;
    // The step sets m_isBannerLoaded before the format hears of the load, so a handler that asks
    // IsBannerAdLoaded gets the new answer. The failure below clears the flag in the same order.
    l.onBannerLoaded = To(B, &F::OnLoadedEvent, &N::OnBannerLoaded);
    l.onBannerLoadFailed = ErrorTo(B, &F::OnLoadFailedEvent, &N::OnBannerLoadFailed);
    l.onBannerClicked = To(B, &F::OnClickEvent);
    l.onBannerScreenPresented = To(B, &F::OnShowEvent);
    l.onBannerScreenDismissed = To(B, &F::OnClosedEvent);
    l.onBannerLeftApplication = To(B, &F::OnClickEvent);

    l.onInterstitialReady = To(I, &F::OnLoadedEvent);
    l.onInterstitialLoadFailed = ErrorTo(I, &F::OnLoadFailedEvent);
    // A fullscreen ad that opened thaws the game however it ends: closed, or failed to show.
    l.onInterstitialOpened = To(I, &F::OnShowEvent, &N::PauseForInterstitial);
    l.onInterstitialClicked = To(I, &F::OnClickEvent);
    l.onInterstitialShowSucceeded = To(I, &F::OnImpressionEvent);
    auto interstitialShowFailed = ErrorTo(I, &F::OnShowFailedEvent, &N::ResumeAfterInterstitial);
    l.onInterstitialShowFailed = [interstitialShowFailed](const LevelPlayError& error,
                                                          const LevelPlayAdInfo&) {
        interstitialShowFailed(error);
    };
    l.onInterstitialClosed = To(I, &F::OnClosedEvent, &N::ResumeAfterInterstitial);

    l.onRewardedOpened = To(R, &F::OnShowEvent, &N::PauseForRewarded);
    l.onRewardedClosed = To(R, &F::OnClosedEvent, &N::ResumeAfterRewarded);
    l.onRewardedAvailable = To(R, &F::OnLoadedEvent);
    auto rewardedUnavailable = ErrorTo(R, &F::OnLoadFailedEvent);
    // This event brings no error, so a default one is passed and the format treats it as a failed
    // load.
    l.onRewardedUnavailable = [rewardedUnavailable] { rewardedUnavailable({}); };
    // A video that cannot show is loaded again, with the back-off.
    auto rewardedShowFailed = ErrorTo(R, &F::OnShowFailedReloadEvent, &N::ResumeAfterRewarded);
    l.onRewardedShowFailed = [rewardedShowFailed](const LevelPlayError& error,
                                                  const LevelPlayAdInfo&) {
        rewardedShowFailed(error);
    };
    l.onRewardedGranted = [self](const platform::LevelPlayPlacement& placement,
                                 const LevelPlayAdInfo& info) {
        if (self) self->OnRewardGranted(placement, info);
    };
    auto rewardedClicked = To(R, &F::OnClickEvent);
    l.onRewardedClicked = [rewardedClicked](const platform::LevelPlayPlacement&,
                                            const LevelPlayAdInfo& info) { rewardedClicked(info); };
    return l;
}

// Builds a callback that looks up the manager and the format when the event fires, not when it is
// registered. If the adapter or the manager is gone, the event is dropped along with its step.
// Otherwise the step runs first: closing an interstitial releases interstitialPause, then calls
// OnClosedEvent.
std::function<void(const LevelPlayAdInfo&)> LevelPlayAdsNetwork::To(AdFormat format, Entry entry,
                                                                    Step before) {
    engine::Ref<LevelPlayAdsNetwork> self = this;
    return [self, format, entry, before](const LevelPlayAdInfo& info) {
        LevelPlayAdsNetwork* adapter = self.get();
        AdsManager* manager = AdsManager::Instance();
        if (!adapter || !manager) return;
        if (before) (adapter->*before)();
        (manager->GetAdFormatBase(format).*entry)({adapter->NetworkName(), info.adUnit, ""});
    };
}

// The counterpart of To for failures: the ad unit stays blank, and the error's description fills
// the third field, which To leaves empty.
std::function<void(const LevelPlayError&)> LevelPlayAdsNetwork::ErrorTo(AdFormat format,
                                                                        Entry entry, Step before) {
    engine::Ref<LevelPlayAdsNetwork> self = this;
    return [self, format, entry, before](const LevelPlayError& error) {
        LevelPlayAdsNetwork* adapter = self.get();
        AdsManager* manager = AdsManager::Instance();
        if (!adapter || !manager) return;
        if (before) (adapter->*before)();
        (manager->GetAdFormatBase(format).*entry)({adapter->NetworkName(), "", error.description});
    };
}

void LevelPlayAdsNetwork::OnRewardGranted(const platform::LevelPlayPlacement& placement,
                                          const LevelPlayAdInfo& info) {
    if (auto* manager = AdsManager::Instance())
        manager->rewarded().OnRewardEarnedEvent(
            {NetworkName(), info.adUnit, ""},
            {placement.rewardName, double(placement.rewardAmount)});
}

void LevelPlayAdsNetwork::OnImpressionData(const platform::LevelPlayImpressionData& impression) {
    AdsManager* manager = AdsManager::Instance();
    if (!manager) return;
    AdRevenueData data;
    data.platform = "IronSource";
    data.currency = "USD";
    // The SDK may give no revenue; the impression is then still reported, with 0.
    data.revenue = impression.revenue.value_or(0);
    data.precision = impression.precision;
    data.networkName = impression.adNetwork;
    data.unitId = impression.instanceId;
    data.unitName = impression.instanceName;
    data.impressionId = impression.auctionId;
    data.placementName = impression.placement;
    data.type = impression.adUnit;
    manager->AdOnPaidEvent({NetworkName(), impression.instanceId, ""}, data);
}

// --- Pause around fullscreen ads

// Through the pause manager, which nests: a freeze of its own here would save another's 0 as
// the time scale to come back to.
void LevelPlayAdsNetwork::Pause(PauseHold& hold) {
    // Read before Take, because afterwards this hold would itself count as a pause. Say an
    // interstitial opens and the app is then suspended: the first call tells the SDK to pause, the
    // second finds interstitialPause held and stays silent.
    const bool first = !AnyPause();
    if (hold.Take() && first) Sdk().OnApplicationPause(true);
}

void LevelPlayAdsNetwork::Resume(PauseHold& hold) {
    // Release comes first so that AnyPause sees just the remaining holds. In the same example,
    // returning to the app releases suspensionPause while the interstitial still holds, and the
    // SDK resumes only when the ad closes.
    if (hold.Release() && !AnyPause()) Sdk().OnApplicationPause(false);
}

bool LevelPlayAdsNetwork::AnyPause() const {
    return interstitialPause.held() || rewardedPause.held() || suspensionPause.held();
}

// An ad on screen when the adapter goes never reports its end to it.
void LevelPlayAdsNetwork::OnDestroy() {
    // Without this a hold still taken would keep the game frozen. The SDK gets its resume from the
    // release that leaves no hold taken.
    for (PauseHold* hold : {&interstitialPause, &rewardedPause, &suspensionPause}) Resume(*hold);
}

// Only while it serves a format of the region: an adapter that serves none leaves the game alone.
void LevelPlayAdsNetwork::OnApplicationPause(bool paused) {
    const AdsManager* manager = AdsManager::Instance();
    if (!manager) return;
    const auto& slots = manager->regionAdsNetworks();
    if (std::none_of(slots.begin(), slots.end(), [this](const auto& s) { return s.get() == this; }))
        return;
    if (paused)
        Pause(suspensionPause);
    else
        Resume(suspensionPause);
}

// --- Banner

float LevelPlayAdsNetwork::GetDP() {
    switch (m_bannerSize) {
        case LevelPlayBannerSize::BANNER:
            return 50;
        case LevelPlayBannerSize::LARGE:
            return 90;
        case LevelPlayBannerSize::RECTANGLE:
            return 250;
        case LevelPlayBannerSize::SMART:
            break;
    }
    // Rounds halves to the even neighbour, as the SDK does.
    float scale = std::nearbyint(ScreenDpi() / 160.0f);
    // SMART depends on the screen: at 320 dpi the scale is 2 and the limit 1440 pixels, so a
    // height of 1920 gives 90 and one of exactly 1440 gives 50. At 400 dpi, 2.5 rounds to 2 and
    // the limit is the same.
    return scale * 720 < ScreenHeightPixels() ? 90 : 50;
}

void LevelPlayAdsNetwork::SystemCreateBanner() {
    Sdk().LoadBanner(m_bannerSize, m_bannerPosition);
}

void LevelPlayAdsNetwork::SystemShowBanner() {
    Sdk().DisplayBanner();
}

void LevelPlayAdsNetwork::SystemHideBanner() {
    Sdk().HideBanner();
}

void LevelPlayAdsNetwork::SystemDestroyBanner() {
    // Cleared by hand, as no callback in Listener resets the flag when a banner is destroyed.
    m_isBannerLoaded = false;
    Sdk().DestroyBanner();
}

// --- Interstitial and rewarded

bool LevelPlayAdsNetwork::IsInterstitialAdLoaded() {
    // Asked of the SDK at each call, unlike the banner, whose state is a flag kept from its
    // events.
    return Sdk().IsInterstitialReady();
}

void LevelPlayAdsNetwork::SystemShowInterstitial() {
    // The game is not frozen here but when the SDK reports the ad opened, so a show that never
    // opens takes no hold.
    Sdk().ShowInterstitial();
}

void LevelPlayAdsNetwork::SystemCreateInterstitial() {
    Sdk().LoadInterstitial();
}

bool LevelPlayAdsNetwork::IsRewardedAdLoaded() {
    return Sdk().IsRewardedVideoAvailable();
}

void LevelPlayAdsNetwork::SystemShowRewarded() {
    Sdk().ShowRewardedVideo();
}

void LevelPlayAdsNetwork::SystemCreateRewarded() {
    // Returns without a result; onRewardedAvailable or onRewardedUnavailable brings it to the
    // format later.
    Sdk().LoadRewardedVideo();
}

}  // namespace Quillomar
