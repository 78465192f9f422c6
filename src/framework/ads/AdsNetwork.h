#pragma once
// Base of every ad network adapter: one mobile ad SDK behind a fixed set of operations. The ads
// manager finds adapters as components on its own object and binds each format to one of them.
//
// Contract: SystemCreate...() only starts a load; the result reaches the format's entry points
// (AdFormatBase::OnLoadedEvent, ...) later, never from inside the call, and always on the main
// thread. The base operations answer "no such format" and log an error for the rest.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/ads/AdFormat.h"

namespace Quillomar {

class AdsNetwork : public engine::Component {
public:
    // One-shot: raised once when the SDK is ready, then emptied.
    engine::Event<> OnSDKInitialized{true};

    bool IsSDKInitialized() const { return m_isSDKInitialized; }
    // Releases every ad and drops the subscribers, when the SDK has started.
    void ShutDown();
    // The banner's height as a fraction of the screen height.
    float GetBannerHeight();

    virtual std::string NetworkName() const = 0;
    // Whether the SDK is present in this build.
    virtual bool IsSDKActive() const = 0;
    // Select the production ad units.
    virtual void SetIds() = 0;
    // Select the network's test ad units.
    virtual void SetTestIds() = 0;
    virtual void InitializeSDK() = 0;
    virtual void DestroyAllAdFormats() = 0;
    virtual void OnSDKInitializedEvent();
    virtual void UnsubscribeAllEvents();

    virtual bool HasBannerFormat() { return false; }
    virtual bool IsBannerAdLoaded() { return false; }
    // The banner's height in density-independent pixels.
    virtual float GetDP() { return 0; }
    virtual void SystemShowBanner();
    virtual void SystemHideBanner();
    virtual void SystemDestroyBanner();
    virtual void SystemCreateBanner();

    virtual bool HasInterstitialFormat() { return false; }
    virtual bool IsInterstitialAdLoaded() { return false; }
    virtual void SystemShowInterstitial();
    virtual void SystemDestroyInterstitial();
    virtual void SystemCreateInterstitial();

    virtual bool HasRewardedFormat() { return false; }
    virtual bool IsRewardedAdLoaded() { return false; }
    virtual void SystemShowRewarded();
    virtual void SystemDestroyRewarded();
    virtual void SystemCreateRewarded();

    virtual bool HasRewardedInterstitialFormat() { return false; }
    virtual bool IsRewardedInterstitialAdLoaded() { return false; }
    virtual void SystemShowRewardedInterstitial();
    virtual void SystemDestroyRewardedInterstitial();
    virtual void SystemCreateRewardedInterstitial();

    virtual bool HasAppOpenFormat() { return false; }
    virtual bool IsAppOpenAdLoaded() { return false; }
    virtual void SystemShowAppOpenAd();
    virtual void SystemDestroyAppOpenAd();
    virtual void SystemCreateAppOpenAd();

    virtual bool HasConsentFlow() { return false; }
    virtual void UpdateConsentInfo();
    virtual void ShowConsentForm();
    virtual void ManualConsentFormToInitialize();

protected:
    // The device's screen, which the SDKs lay their banners out on: its density and height.
    static float ScreenDpi();
    static float ScreenHeightPixels();
    // Whether this build runs on iOS; desktop builds play the Android build.
    static bool IsIOSBuild();
    // Derived classes that extend Awake call this first.
    void Awake() override;
    // The error line of an operation this adapter lacks: "<network> does not implement <op>".
    void NotImplemented(std::string_view operation) const;

    bool m_isSDKInitialized = false;
    // The has-format queries, indexed by AdFormat.
    std::array<std::function<bool()>, kAdFormatCount> m_hasAdFn;
};

}  // namespace Quillomar
