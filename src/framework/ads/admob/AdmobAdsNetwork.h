#pragma once
// The adapter of the AdMob service's ad SDK: all five formats and the consent flow. Every SDK
// callback is handed to the main thread before it reaches a format; the consent SDK already
// answers on the main thread and is handled directly.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/MainThread.h"
#include "engine/core/Ref.h"
#include "framework/ads/AdCallbackInfo.h"
#include "framework/ads/AdsNetwork.h"
#include "platform/ConsentInfo.h"
#include "platform/MobileAds.h"

namespace Quillomar {

class AdmobAdsNetwork : public AdsNetwork {
public:
    enum class BannerSize : int32_t { STANDARD = 0, ADAPTIVE = 1 };

    // One ad unit per price level.
    struct PhasesAdIds {
        std::string high, medium, normal;
    };
    struct AdmobIds {
        std::string appId;
        PhasesAdIds banner, interstitial;
        std::string rewarded, rewardedInterstitial, appOpenAd, native;
    };
    // The network's published test units.
    static AdmobIds AndroidTestIds();
    static AdmobIds IOSTestIds();

    // Scene data: the app's production units per platform, and the banner's layout.
    AdmobIds m_ids_android, m_ids_iOS;
    AdmobIds m_testAdroidIDs = AndroidTestIds();
    AdmobIds m_testiOSIDs = IOSTestIds();
    BannerSize m_bannerSize = BannerSize::ADAPTIVE;
    platform::AdPosition m_bannerPosition = platform::AdPosition::Bottom;

    const AdmobIds& currentIds() const { return m_ids_current; }

    std::string NetworkName() const override { return "ADMOB"; }
    bool IsSDKActive() const override { return true; }
    void SetIds() override;
    void SetTestIds() override;
    void InitializeSDK() override;
    void DestroyAllAdFormats() override;

    // What every request carries: non-personalised ads for a children's app, and the side a
    // collapsible banner collapses to.
    platform::AdRequest RequestBuilder(bool collapsible) const;
    // The unit of the manager's current phase.
    static const std::string& SelectAdIdFromCurrentPhase(const PhasesAdIds& ids);

    bool HasBannerFormat() override { return true; }
    bool IsBannerAdLoaded() override;
    float GetDP() override;
    void SystemShowBanner() override;
    void SystemHideBanner() override;
    void SystemDestroyBanner() override;
    void SystemCreateBanner() override;

    bool HasInterstitialFormat() override { return true; }
    bool IsInterstitialAdLoaded() override;
    void SystemShowInterstitial() override;
    void SystemDestroyInterstitial() override;
    void SystemCreateInterstitial() override;

    bool HasRewardedFormat() override { return true; }
    bool IsRewardedAdLoaded() override;
    void SystemShowRewarded() override;
    void SystemDestroyRewarded() override;
    void SystemCreateRewarded() override;

    bool HasRewardedInterstitialFormat() override { return true; }
    bool IsRewardedInterstitialAdLoaded() override;
    void SystemShowRewardedInterstitial() override;
    void SystemDestroyRewardedInterstitial() override;
    void SystemCreateRewardedInterstitial() override;

    bool HasAppOpenFormat() override { return true; }
    bool IsAppOpenAdLoaded() override;
    void SystemShowAppOpenAd() override;
    void SystemDestroyAppOpenAd() override;
    void SystemCreateAppOpenAd() override;

    bool HasConsentFlow() override { return true; }
    void UpdateConsentInfo() override;
    void ShowConsentForm() override;
    void ManualConsentFormToInitialize() override;

private:
    // The SDK callbacks the formats hear of.
    enum class SdkEvent { Loaded, LoadFailed, Opened, FailedToShow, Impression, Clicked, Closed };

    platform::AdRequestConfiguration RequestConfiguration() const;
    platform::AdSize BannerAdSize() const;
    void OnSDKReady();

    std::shared_ptr<platform::FullScreenAd>& FullScreenAdOf(AdFormat format);
    bool IsFullScreenAdLoaded(AdFormat format);
    void CreateFullScreenAd(AdFormat format, const std::string& unitId);
    void ShowFullScreenAd(AdFormat format);
    void DestroyFullScreenAd(AdFormat format);
    void OnFullScreenAdLoaded(AdFormat format, std::shared_ptr<platform::FullScreenAd> ad,
                              std::optional<platform::AdError> error);

    // An SDK callback that, from any thread, hands `deliver` and the callback's arguments to the
    // main thread, where it runs while this adapter lives. Built on the main thread.
    template <typename... Args, typename Deliver>
    std::function<void(const Args&...)> ToMainThread(Deliver deliver) {
        engine::Ref<AdmobAdsNetwork> self = this;
        return [self, deliver](const Args&... args) {
            engine::MainThread::Post([self, deliver, args...] {
                if (AdmobAdsNetwork* adapter = self.get()) deliver(*adapter, args...);
            });
        };
    }
    std::function<void()> Posted(AdFormat format, SdkEvent event);
    std::function<void(const platform::AdError&)> PostedError(AdFormat format, SdkEvent event);
    std::function<void(const platform::AdValue&)> PostedPaid(AdFormat format);
    // The translation of one callback, on the main thread.
    void Deliver(AdFormat format, SdkEvent event, const std::string& error);
    void DeliverReward(AdFormat format, const platform::AdReward& reward);
    void DeliverPaid(AdFormat format, const platform::AdValue& value);
    platform::AdResponseInfo ResponseOf(AdFormat format);
    AdCallbackInfo CallbackInfo(AdFormat format, const std::string& error);

    void OnConsentInfoUpdated(const std::optional<platform::FormError>& error);
    void OnStartupFormLoaded(std::shared_ptr<platform::ConsentForm> form,
                             const std::optional<platform::FormError>& error);
    void ShowStartupForm();
    void OnStartupFormDismissed(const std::optional<platform::FormError>& error);
    void ShowOnDemandForm();

    AdmobIds m_ids_current;
    std::shared_ptr<platform::BannerView> m_bannerAd;
    bool m_bannerDestroyed = false;
    std::shared_ptr<platform::FullScreenAd> m_interstitialAd, m_rewardedAd,
        m_rewardedInterstitialAd, m_appOpenAd;
    std::shared_ptr<platform::ConsentForm> m_consentForm;
};

}  // namespace Quillomar
